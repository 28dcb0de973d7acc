/*
 * Checks pickups and carried props in a world put together from templates: a ground slab and a
 * player with an inventory, a viewer and a grabbing system. Place sets a template down near the
 * player, and Press feeds a key and lets a second pass, so the tests are chains of place, press
 * and check. State carries on within a test: the gun taken first receives the ammunition and is
 * the one tossed later.
 */
#include "characters/health/ObjectHealth.h"
#include "engine/input/InputFeed.h"
#include "support/WorldTest.h"
#include "weapons/interaction/GrabbingSystem.h"
#include "weapons/inventory/WeaponInventorySystem.h"
#include "weapons/reloading/WeaponReloadSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

/// The shipped templates, and a player fitted out as docs/interaction.md says.
class RangePropsTest : public WorldTest {
protected:
    RangePropsTest() : WorldTest(Shipped::Everything) {
        // The slab is 1 high and centred at y = -0.5, which puts its top at y = 0.
        Spawn(
            R"({ "layer": "Ground", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [99, 1, 99] } } })");
        player = Spawn(R"({ "$extends": "Characters/Player", "components": { "CharacterHealth": { "health": 30 },
            "WeaponInventorySystem": { "container": "@Camera", "groups": { "Gun": { "slots": { "Slot 1": null } } } },
            "InteractiveObjectViewer": { "viewPoint": "@Camera", "range": 2.5, "cullingLayer": ["Ground", "Pickup"] },
            "GrabbingSystem": { "playerCamera": "@Camera", "attachBody": "@Camera", "cullingLayer": "Default" } } })");
        Run(0.2f);
    }

    Ref<SceneObject> Place(std::string_view name, Vec3 position) {
        const auto object = Spawn(fmt::format(R"({{ "$extends": "Range/{}" }})", name));
        object->GetTransform().SetPosition(position);
        Step();
        return object;
    }
    void Press(Key key) {
        InputFeed::Tap(key);
        Run(1.0f);
    }

    Ref<SceneObject> player;
};

} // namespace

TEST_F(RangePropsTest, ThePickupsAreTakenAndATossedGunIsOneAgain) {
    const auto inventory = player->GetComponent<WeaponInventorySystem>();
    Place("Pickups/Weapon", {0, 1.65f, 1.5f});
    Press(Key::E);
    ASSERT_TRUE(inventory->IsEquipped());

    // The ammunition lies where the player stands, the aid kit 1.5 ahead. The player began with 30
    // health, so a reading of 80 means the kit gave 50.
    Place("Pickups/Ammo", {});
    Place("Pickups/AidKit", {0, 0.8f, 1.5f});
    Press(Key::E);
    EXPECT_EQ(inventory->GetEquippedTransform()->GetComponent<WeaponReloadSystem>()->GetClipCount(), 18);
    EXPECT_EQ(player->GetComponent<ObjectHealth>()->GetHealth(), 80.0f);

    Ref<Transform> dropped;
    inventory->OnTossCallback.Add(player.Get(), [&](Ref<InventoryItem>, Ref<Transform> object) { dropped = object; });
    inventory->TossItem();
    Run(2.0f);
    ASSERT_TRUE(dropped);
    dropped->SetPosition({0, 1.65f, 1.5f});
    Step();
    Press(Key::E);
    EXPECT_TRUE(inventory->IsEquipped());
}

TEST_F(RangePropsTest, EachPropIsCarriedAtARunAndThrown) {
    const auto hands = player->GetComponent<GrabbingSystem>();
    for (const char* name : {"Crate", "Drum", "Cone", "Ball"}) {
        SCOPED_TRACE(name);
        // The previous round walked the player backwards, so each prop needs the player back at
        // the origin to be within reach.
        player->GetTransform().SetPosition({});
        const auto prop = Place(fmt::format("Grabbable/{}", name), {0, 1.65f, 1.2f});
        Press(Key::F);
        InputFeed::Press(Key::S);
        Run(1.0f);
        InputFeed::Release(Key::S);
        Run(0.5f);
        EXPECT_TRUE(hands->IsGrabbing());
        Press(Key::Q);
        // Measured from the player, who has moved. The prop was picked up 1.2 ahead, so a lead of
        // more than 4 takes a real throw and not just a release.
        EXPECT_GT(prop->GetTransform().Position().z - player->GetTransform().Position().z, 4.0f);
        Destroy(prop);
    }
}
