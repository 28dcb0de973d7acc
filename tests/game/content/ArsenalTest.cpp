/*
 * Plays the shipped hero against motionless targets and measures what the guns and the grenade do
 * to them. The fixture builds the floor, the game manager and the hero, and then marks play as
 * started. Tests place dummies, let time run and read the damage those have collected. Guns need
 * no input here, while the grenade is thrown through a virtual button. NextGun changes the weapon
 * through the same event for all tests that go through the guns.
 */
#include "characters/health/FPHealth.h"
#include "core/contracts/ILivingTarget.h"
#include "engine/input/InputFeed.h"
#include "game/flow/GameManager.h"
#include "game_events/PlayerEvents.h"
#include "support/WorldTest.h"
#include "weapons/inventory/WeaponInventorySystem.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using namespace TarnwickFPSRuntime;

namespace {

constexpr int GunCount = 15;

/// Stands in for a zombie, and keeps count of what it is dealt.
class ArsenalDummy final : public Component, public SystemModules::IDamageable, public CoreModules::ILivingTarget {
public:
    void TakeDamage(float amount, SystemModules::DamageInfo) override { dealt += amount; }
    // With the default health of 0 a dummy counts as dead, so its health has to be set after
    // spawning. Infinite health keeps it a target for any amount of damage.
    bool IsAlive() const override { return dealt < health; }

    float health = 0.0f;
    float dealt = 0.0f;
};

/// The shipped hero on a bare floor, with play under way.
class ArsenalTest : public WorldTest {
protected:
    ArsenalTest() : WorldTest(Shipped::Everything) {
        // The dummy has to be registered before a scene can name it as a component.
        RegisterTypes<ArsenalDummy>();
        WriteAsset("Common/Game Settings", R"({ "$type": "GameSettingsSo" })");
        LoadScene(R"([
            { "name": "Game", "components": { "GameplayEvents": {}, "GameManager": { "eventSystem": "@." } } },
            { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
              "components": { "BoxCollider": { "size": [200, 1, 200], "material": "Surfaces/Stone" } } },
            { "$extends": "Characters/Hero" } ])");
        GameManager::GManager()->GameplayStarted = true;
        // Gives the hero a second to settle before a test begins.
        Run(1.0f);
    }

    // The capsule reaches from the floor to a height of 2.3, with its middle at 1.15.
    Ref<ArsenalDummy> Dummy(float x, float z, float health) {
        const Ref<SceneObject> object =
            Spawn(fmt::format(R"({{ "layer": "Zombie", "position": [{}, 0, {}], "components": {{
            "CapsuleCollider": {{ "center": [0, 1.15, 0], "height": 2.3, "radius": 0.5, "material": "Surfaces/Flesh" }},
            "ArsenalDummy": {{}} }} }})",
                              x, z));
        const Ref<ArsenalDummy> dummy = object->GetComponent<ArsenalDummy>();
        dummy->health = health;
        return dummy;
    }

    std::string GunInHand() const {
        return Get<WeaponModules::WeaponInventorySystem>("Hero")->GetEquippedItem()->GetItemName();
    }

    void NextGun() {
        PlayerEvents::UpgradeWeapon();
        // Leaves time for the change of weapon before the next measurement.
        Run(0.5f);
    }
};

TEST_F(ArsenalTest, EachGunOutdoesTheLastOverSeveralMagazines) {
    // Long enough for several magazines, so that pauses for reloading are part of the average.
    constexpr float Seconds = 40.0f;
    float last = 0.0f;
    for (int gun = 0; gun < GunCount; ++gun, NextGun()) {
        const Ref<ArsenalDummy> dummy = Dummy(0, 10, Infinity);
        Run(Seconds);
        const float rate = dummy->dealt / Seconds;
        // Damage per second must rise by 10 to 30 percent from gun to gun. After a gun with 100,
        // the next one has to lie between 110 and 130.
        EXPECT_GT(rate, gun == 0 ? 80.0f : last * 1.1f) << GunInHand();
        EXPECT_LT(rate, gun == 0 ? 115.0f : last * 1.3f) << GunInHand();
        last = rate;
        // A dummy with infinite health would otherwise go on drawing fire from the next gun.
        Destroy(dummy->GetObject());
    }
}

TEST_F(ArsenalTest, EachGunKillsAtArmsLengthAndFarOffThroughWallsAndCorpses) {
    // The wall fills z from 3 to 7, between the near and the far dummy. The ragdoll box fills 10
    // to 14, so the far dummy stands inside it.
    Spawn(R"({ "layer": "Walls", "position": [0, 1, 5], "components": { "BoxCollider": { "size": 4 } } })");
    Spawn(R"({ "layer": "Ragdoll", "position": [0, 1, 12], "components": { "BoxCollider": { "size": 4 } } })");
    // Stands in the same line at 25 and must stay untouched through all the guns, which limits
    // their reach.
    const Ref<ArsenalDummy> outOfReach = Dummy(0, 25, 100);
    for (int gun = 0; gun < GunCount; ++gun, NextGun()) {
        for (const float distance : {1.0f, 12.0f}) {
            const Ref<ArsenalDummy> dummy = Dummy(0, distance, 100);
            EXPECT_TRUE(RunUntil([&] { return !dummy->IsAlive(); }, 2.0f)) << GunInHand() << " at " << distance;
            Destroy(dummy->GetObject());
        }
    }
    EXPECT_EQ(outOfReach->dealt, 0.0f);
}

TEST_F(ArsenalTest, TheGrenadeKillsAGroupSparesThePlayerAndHandsTheGunBack) {
    // The first levels heal the player in every frame.
    GameManager::CurrentLevel.Set(5);
    VirtualButton button;
    const auto throwGrenade = [&] {
        button.Press("<OnScreen>/button1", "The test");
        // The button is held for two steps, so that the press is seen before the release.
        Step(2);
        button.Release();
        Run(3.0f);
    };

    // Together they have 900 health. The first gun deals at most 115 a second, so three seconds of
    // shooting could not kill the group.
    const std::vector group{Dummy(-2, 8, 300), Dummy(3, 10, 300), Dummy(-1.5f, 13.5f, 300)};
    const Ref<ArsenalDummy> bystander = Dummy(2, 20, 300);
    throwGrenade();
    for (const Ref<ArsenalDummy>& dummy : group) {
        EXPECT_FALSE(dummy->IsAlive());
    }
    EXPECT_EQ(bystander->dealt, 0.0f);

    // The wall stands right in front of the hero, so the grenade goes off close by. The neighbour
    // must die from it while the hero keeps full health.
    Spawn(R"({ "layer": "Walls", "position": [0, 2, 2], "components": { "BoxCollider": { "size": [4, 4, 1] } } })");
    const Ref<ArsenalDummy> neighbour = Dummy(1.5f, 0, 300);
    throwGrenade();
    EXPECT_FALSE(neighbour->IsAlive());
    EXPECT_EQ(Get<SystemModules::FPHealth>("Hero")->GetHealth(), 100.0f);

    // After the throw the first gun must be back in hand, and the next target shows that it fires
    // again.
    EXPECT_EQ(GunInHand(), "Guns/Pistol");
    const Ref<ArsenalDummy> next = Dummy(0, 10, 100);
    EXPECT_TRUE(RunUntil([&] { return !next->IsAlive(); }, 2.0f));
}

} // namespace
