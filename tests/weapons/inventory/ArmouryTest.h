/*
 * Writes a small armoury as JSON assets and gives tests a player who carries it. The constructor
 * only writes files, while Outfit spawns the player and sets `inventory`, so a test calls Outfit
 * before it uses the helpers that look into the hands. Items, guns and first-person objects share
 * their names, which lets a test compare ItemOf, Shown and the inventory directly. Input goes
 * through InputFeed or PlayerBridge and needs frames to take effect, so the helpers step the world
 * themselves.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "weapons/inventory/WeaponInventorySystem.h"
#include "weapons/shooting/GunTest.h"

/// The player with an inventory: a rifle, a pistol and an empty slot in the group "Gun", then a grenade and a knife in
/// the ignored group "Gear". Taking an item out lasts 0.3 s and putting it away 0.2 s. The rifle is out.
class ArmouryTest : public GunTest {
protected:
    using Inventory = TarnwickFPSRuntime::WeaponModules::WeaponInventorySystem;
    using InputFeed = engine::InputFeed;
    using Key = engine::Key;
    using Names = std::vector<std::string>;

    ArmouryTest() {
        // All three guns extend this one. A reload lasts 1 s, with `reloadClipTime` at its half,
        // so a test that waits 0.6 s already finds the magazine full.
        WriteAsset("Gun", R"({ "components": {
            "Animator": { "controller": { "parameters": { "Hide": "Trigger", "IsGrounded": false, "IsJumped": "Trigger" },
                "states": { "Idle": {}, "Select": {}, "Fire": {}, "Dry Fire": {}, "Zoom Fire": {}, "Reload": {} } } },
            "WeaponStandardReloadSystem": { "maxAmmoCount": 30, "reloadTime": 1, "reloadClipTime": 0.5 },
            "WeaponRayShootingSystem": { "shootPoint": "@Muzzle", "recoilConfig": "Steady", "bulletItem": "Round" },
            "WeaponAnimatorSystem": { "behaviours": ["@.:WeaponShootingSystem", "@.:WeaponReloadSystem"],
                "proceduralStates": [{ "target": "@.:AmmoSystem", "eventName": "OnStartReloadCallback", "arg": "Reload" }] } },
            "children": [{ "name": "Muzzle", "position": [0, 0, 0.6] }] })");
        // Without gravity the thrown grenade keeps to the line on which it was released.
        WriteAsset("Live Grenade", R"({ "layer": "Physics Shell", "components": {
            "SphereCollider": { "radius": 0.1 }, "RigidBody": { "useGravity": false }, "PhysicsGrenade": { "timer": 0.5 } } })");
        // The clip raises its Throw event at 0.3 s, and `animationTime` of 0.6 s outlasts the clip
        // of 0.5 s. The release point is turned sideways while the direction comes from the
        // grenade itself, so a throw that took the wrong one of the two would go off to the side.
        WriteAsset("Grenade", R"({ "components": {
            "Animator": { "controller": { "states": { "Idle": {},
                "Throw": { "clip": { "length": 0.5, "events": { "0.3": "Throw" } } } } } },
            "AmmoSystem": { "ammoCount": 3, "maxAmmoCount": 3 },
            "GrenadeThrowSystem": { "grenade": "Live Grenade", "throwPoint": "@Release", "throwDirection": "@.", "force": 10,
                "animationTime": 0.6, "inactiveAccess": true, "inputActionName": "Quick Grenade" },
            "GrenadeAnimatorSystem": { "behaviours": ["@.:GrenadeThrowSystem"], "stateEvents": [
                { "target": "@.:GrenadeThrowSystem", "eventName": "OnAnimationTimeStartedCallback", "arg": "Throw" }] } },
            "children": [{ "name": "Release", "position": [0, 0, 1], "rotation": [0, 90, 0] }] })");
        // The blade moves forward by 1 and back within the clip. Detection is on from 0.02 s to
        // 0.45 s, nearly the whole stab, and the MeleeWeapon starts out disabled.
        WriteAsset("Knife", R"({ "components": {
            "Animator": { "controller": { "states": { "Idle": {},
                "Stab": { "clip": { "length": 0.5, "tracks": { "Blade": { "offset": [[0, 0, 0], [0, 0, 1], [0, 0, 0]] } },
                    "events": { "0.02": "StartDetection", "0.45": "StopDetection" } } } } } },
            "EquippableObjectIdentifier": { "item": "Items/Knife" },
            "MeleeAttackSystem": { "meleeWeapon": "@Blade", "inactiveAccess": true, "inputActionName": "Quick Melee" },
            "MeleeAnimatorSystem": { "stateEvents": [
                { "target": "@.:MeleeAttackSystem", "eventName": "OnAttackCallback", "arg": "Stab" }] } },
            "children": [{ "name": "Blade", "position": [0, 0, 0.8], "components": {
                "SphereCollider": { "radius": 0.1, "isTrigger": true }, "RigidBody": { "isKinematic": true },
                "MeleeWeapon": { "damage": 25, "impulse": 4, "enabled": false } } }] })");
        // Having no gravity, a dropped item keeps its velocity, and tests can still compare it
        // after a wait.
        WriteAsset("Dropped", R"({ "components": { "PoolObject": {}, "RigidBody": { "useGravity": false } } })");
        for (const char* name : {"Rifle", "Pistol", "Carbine"}) {
            WriteAsset(name, R"({ "$extends": "Gun" })");
            WriteItem(name, "Gun");
        }
        WriteItem("Grenade", "Gear");
        WriteItem("Knife", "Gear");
    }

    /// Replaces the player with one whose inventory has these further fields.
    void Outfit(std::string_view fields = R"("startInputKey": "Slot 1")") {
        // `fields` are laid over those given here, so a caller states just what differs. With no
        // fields there is no start key and the hands stay empty. Each group has one free slot,
        // Slot 3 and Slot 4, for tests that add an item.
        WriteAsset("Soldier", R"({ "$extends": "Characters/Player", "components": {
            "ObjectHealth": { "health": 50, "maxHealth": 100 },
            "WeaponInventorySystem": { "container": "@Camera", "ignoreGroups": ["Gear"],
                "initOnAwake": ["Items/Grenade", "Items/Knife"],
                "groups": { "Gun": { "slots": { "Slot 1": "Items/Rifle", "Slot 2": "Items/Pistol", "Slot 3": null } },
                    "Gear": { "slots": { "Grenade Slot": "Items/Grenade", "Melee Slot": "Items/Knife", "Slot 4": null } } } } } })");
        // A frame passes between the two players, so the old one is out of the way when the new
        // one starts.
        engine::Destroy(player);
        Step();
        player = Spawn(fmt::format(
            R"({{ "$extends": "Soldier", "components": {{ "WeaponInventorySystem": {{ {} }} }} }})", fields));
        camera = player->GetComponent<TarnwickFPSRuntime::SystemModules::CameraSystems::PlayerCamera>();
        inventory = player->GetComponent<Inventory>();
        // Putting away takes 0.2 s and taking out 0.3 s, so the 0.6 s of Settle cover a full
        // switch with a little to spare.
        Settle();
    }

    /// Long enough for any switch of weapons.
    void Settle() { Run(0.6f); }
    // Input arrives with the next frame, so the tap has been handled on return. Tests that time a
    // switch have to count this frame as well.
    void Press(engine::InputControl control) {
        InputFeed::Tap(control);
        Step();
    }

    // Tests compare the result with what the inventory holds, which relies on Load giving the same
    // item for the same path.
    static Inventory::Equippable ItemOf(std::string_view name) {
        return engine::Assets::Load<TarnwickFPSRuntime::WeaponModules::EquippableItem>(fmt::format("Items/{}", name));
    }
    template <class T>
    engine::Ref<T> InHand() const {
        // Needs an item in the hands, so it is not for use after a toss or with an outfit that
        // starts empty.
        return inventory->GetEquippedTransform()->GetComponent<T>();
    }
    /// The first-person objects that are active.
    Names Shown() const {
        // Two weapons out at once would both be listed, so comparing with a single name also
        // proves that the other is gone.
        Names names;
        for (const auto& child : inventory->GetContainer()->Children()) {
            if (child->GetObject().IsActiveSelf()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }
    /// Whether pulling the trigger costs the weapon in hand a bullet.
    bool Fires() {
        // Needs a loaded weapon, and each success costs at least one round. The magazine is not
        // refilled afterwards, which tests use to have something to reload.
        const auto ammo = InHand<TarnwickFPSRuntime::WeaponModules::AmmoSystem>();
        const int before = ammo->GetAmmoCount();
        PlayerBridge::StartFire();
        Run(0.2f);
        PlayerBridge::StopFire();
        Step();
        return ammo->GetAmmoCount() < before;
    }
    /// Has `event` add `word` to `heard`.
    void Listen(engine::EventBase& event, std::string word) {
        // The words are joined in the order of the events, each followed by a space, as in "hide
        // show equipped ". The listener is registered under the player, so RemoveAll(player) takes
        // it off again.
        event.AddIgnoringArguments(player, [this, word] { heard += word + " "; });
    }

    engine::Ref<Inventory> inventory;

private:
    void WriteItem(std::string_view name, std::string_view type) {
        // The name serves as item name and as first-person object, so the child that Shown lists
        // is called like the item.
        WriteAsset(fmt::format("Items/{}", name), fmt::format(R"({{ "$type": "EquippableItem", "itemName": "{0}",
            "itemType": "{1}", "firstPersonObject": "{0}", "reusable": true, "selectTime": 0.3, "hideTime": 0.2,
            "dropObject": "Dropped", "dropForwardMultiplier": 1, "dropForce": 2 }})",
                                                              name, type));
    }
};
