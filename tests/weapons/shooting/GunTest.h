/*
 * Gives weapon tests a world with a floor, the player and a gun under its camera, and records what
 * the gun does. The constructor writes the shared assets before it spawns the player; Arm then
 * builds a gun's JSON, passes it to Hold to be instantiated, and hooks callbacks that fill `heard`
 * and `shotFrames`. Targets are blocks placed on the line of sight that store their hits. Tests
 * that need no gun call Hold directly.
 */
#pragma once

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "characters/health/IDamageable.h"
#include "characters/health/IHealth.h"
#include "core/contracts/ILivingTarget.h"
#include "game_events/GameState.h"
#include "game_events/PlayerBridge.h"
#include "game_events/PlayerEvents.h"
#include "support/WorldTest.h"
#include "weapons/reloading/WeaponReloadSystem.h"
#include "weapons/shooting/WeaponShootingSystem.h"

/// Stands in for a zombie, and keeps every hit that it takes.
class PracticeTarget final : public engine::Component,
                             public TarnwickFPSRuntime::SystemModules::IDamageable,
                             public TarnwickFPSRuntime::SystemModules::IHealth,
                             public TarnwickFPSRuntime::CoreModules::ILivingTarget {
public:
    using DamageInfo = TarnwickFPSRuntime::SystemModules::DamageInfo;

    // Health is not held at zero, so a hit can take it below, and a dead target still records
    // hits. Setting `health` again is enough to revive it, since IsAlive is worked out from it.
    void TakeDamage(float amount, DamageInfo info) override {
        health -= amount;
        hits.push_back(info);
    }
    float GetHealth() const override { return health; }
    bool IsAlive() const override { return health > 0.0f; }

    float health = 100.0f;
    std::vector<DamageInfo> hits;
};

/// While one exists, a gun takes up its fire again after an enable or a reload.
struct GameInProgress : engine::Object, Gravelhorn::Scripts::IGameState {
    // Publishing happens on construction, so a test creates this before it enables the gun that
    // should find a game in progress.
    GameInProgress() { Gravelhorn::Scripts::GameState::Publish(this); }

    int GetLevelId() const override { return 5; }
    bool IsSteeringAllowed() const override { return true; }
    std::optional<float> GetJoystickAxis() const override { return std::nullopt; }
    bool HasPlayStarted() const override { return started; }

    bool started = true;
};

/// The shipped player on a floor, looking along +z, with a gun that is put straight into its hand.
class GunTest : public WorldTest {
protected:
    using PlayerBridge = Gravelhorn::Scripts::PlayerBridge;
    using PlayerEvents = Gravelhorn::Scripts::PlayerEvents;

    static constexpr float EyeHeight = 1.65f;

    GunTest() {
        UseShippedAsset("Characters/Player");
        // The name matters: the decal mappings below look up \"Stone\" to pick \"Mark\", and the
        // blocks from AddTarget carry this material.
        WriteAsset("Stone", R"({ "$type": "PhysicMaterial" })");
        WriteAsset("Mark", R"({ "components": { "DecalObject": {}, "AutoPush": { "delay": 1 } } })");
        WriteAsset("Round", R"({ "$type": "BulletItem", "damage": 10, "impactImpulse": 6,
            "decalMapping": { "mapping": { "Stone": ["Mark"] } } })");
        WriteAsset("Cartridge", R"({ "$type": "ShotgunBulletItem", "damage": 30, "impactImpulse": 6,
            "decalMapping": { "mapping": { "Stone": ["Mark"] } } })");
        // Without any kick the view stays level, so tests can rely on where shots land unless they
        // give a recoil of their own.
        WriteAsset("Steady",
                   R"({ "$type": "RecoilConfig", "defaultCameraRecoil": { "upForce": 0, "sideForceRange": 0 } })");
        WriteAsset("Slug", R"({ "$params": { "item": "Round" }, "layer": "Physics Shell", "components": {
            "SphereCollider": { "radius": 0.03 }, "RigidBody": { "mass": 0.05, "useGravity": false },
            "PhysicsBullet": { "bulletItem": "$item", "maxRange": 30 } } })");
        // The box is 1 m high and centred at -0.5, which puts its top at y = 0, the level that
        // EyeHeight is measured from. It reaches only 4.5 m from the origin, so a block further
        // off has no floor under it.
        Spawn(
            R"({ "layer": "Ground", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [9, 1, 9] } } })");
        player = Spawn(R"({ "$extends": "Characters/Player", "name": "Player" })");
        camera = player->GetComponent<TarnwickFPSRuntime::SystemModules::CameraSystems::PlayerCamera>();
        // Links the auto-fire events to the same calls that a test makes by hand;
        // PlayerEvents::ActivateAutoFire reaches the gun through them.
        PlayerEvents::OnActivateAutoFire.Add(&PlayerBridge::StartFire);
        PlayerEvents::OnDeactivateAutoFire.Add(&PlayerBridge::StopFire);
        Run(0.2f);
    }

    /// Puts an object written in JSON below the camera, in place of the last one.
    engine::Ref<engine::SceneObject> Hold(std::string_view object) {
        // The frame after Destroy lets the old object go before the new one exists. Otherwise
        // lookups by name, such as Find(\"Model\") or CountActive, could meet both.
        if (held) {
            engine::Destroy(held);
            Step();
        }
        // A fresh name for each object keeps a second Hold in the same test from reusing the asset
        // of the first.
        const std::string name = fmt::format("Held {}", ++heldCount);
        WriteAsset(name, object);
        held = engine::Instantiate(engine::Assets::Load<engine::SceneObject>(name), {.parent = Eye()});
        return held;
    }

    /// A gun of that class, with 30 bullets and no recoil. `fields` and `components` end in a comma.
    void Arm(std::string_view type, std::string_view fields, std::string_view components = "") {
        // The defaults go into a base asset of their own, so that the held gun can extend it and a
        // test's fields can replace them, \"recoilConfig\" for one. Doubled braces are literal
        // braces to fmt.
        WriteAsset(fmt::format("Plain {}", type), fmt::format(R"({{ "components": {{
            "WeaponStandardReloadSystem": {{ "maxAmmoCount": 30, "reloadTime": 0.5, "reloadClipTime": 0.5 }},
            "{}": {{ "shootPoint": "@Muzzle", "recoilConfig": "Steady" }} }},
            "children": [{{ "name": "Muzzle", "position": [0.2, -0.2, 0.6] }}] }})",
                                                              type));
        // Both inserts stand in front of another JSON member, hence their closing commas.
        // ArmRifle() yields \"bulletItem\": \"Round\", \"detectionLayer\": \"Zombie\" inside the
        // gun's component.
        Hold(fmt::format(
            R"({{ "$extends": "Plain {0}", "components": {{ {2} "{0}": {{ {1} "detectionLayer": "Zombie" }} }} }})",
            type, fields, components));
        gun = held->GetComponent<TarnwickFPSRuntime::WeaponModules::WeaponShootingSystem>();
        magazine = held->GetComponent<TarnwickFPSRuntime::WeaponModules::WeaponReloadSystem>();
        // Clearing here lets one test arm several guns in turn, each with a record that starts
        // empty.
        heard.clear();
        shotFrames.clear();
        gun->OnStartShootCallback.Add(gun.Get(), [this] { heard += '('; });
        gun->OnStopShootCallback.Add(gun.Get(), [this] { heard += ')'; });
        gun->OnEmptyCallback.Add(gun.Get(), [this] { heard += 'e'; });
        gun->OnShootCallback.Add(gun.Get(), [this] {
            heard += '*';
            shotFrames.push_back(engine::Time::FrameCount());
        });
        // A few frames for the new gun to start up before a test asks it to fire.
        Step(3);
    }
    void ArmRifle(std::string_view fields = "", std::string_view components = "") {
        Arm("WeaponRayShootingSystem", fmt::format(R"("bulletItem": "Round", {})", fields), components);
    }

    /// A weightless stone block of 2 kg, 3 m across, that far ahead of the eye.
    engine::Ref<PracticeTarget> AddTarget(float distance) {
        const auto block = Spawn(R"({ "layer": "Zombie", "components": {
            "BoxCollider": { "size": [3, 3, 1], "material": "Stone" },
            "RigidBody": { "mass": 2, "useGravity": false, "isKinematic": true } } })");
        // The box is 1 m deep, so its centre lies half a metre beyond the distance asked for:
        // AddTarget(6) centres it at 6.5 and a straight shot lands at z = 6. Being kinematic, it
        // is not pushed away by impacts.
        block->GetTransform().SetPosition({0.0f, EyeHeight, distance + 0.5f});
        return block->AddComponent<PracticeTarget>();
    }

    engine::Transform& Eye() const { return camera->GetCamera()->GetTransform(); }

    /// The active objects of that name.
    static int CountActive(std::string_view name) {
        int count = 0;
        // The comparison adds 1 or 0, and inactive objects are passed over, so a hidden object
        // counts as absent.
        engine::ForEachObject(engine::Inactive::Skip,
                              [&](engine::SceneObject& object) { count += object.Name() == name; });
        return count;
    }

    engine::Ref<engine::SceneObject> player;
    engine::Ref<TarnwickFPSRuntime::SystemModules::CameraSystems::PlayerCamera> camera;
    engine::Ref<engine::SceneObject> held;
    // Set by Arm alone, as is `magazine`. After a bare Hold neither belongs to the object in
    // `held`.
    engine::Ref<TarnwickFPSRuntime::WeaponModules::WeaponShootingSystem> gun;
    engine::Ref<TarnwickFPSRuntime::WeaponModules::WeaponReloadSystem> magazine;
    std::string heard; ///< The gun's events: '(' start, '*' shot, 'e' empty, ')' stop.
    // One entry for each '*' in `heard`, in the same order.
    std::vector<std::int64_t> shotFrames;

private:
    int heldCount = 0;
};
