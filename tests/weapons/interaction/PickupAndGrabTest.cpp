/*
 * Tests picking things up and carrying physical objects, with a player who has hands, health and
 * an inventory. HandsOnTest swaps the armoury's player for one with CharacterHealth, an object
 * viewer and a grabbing system. Each PickupTest runs once per invoke type, and its Offer method
 * makes one complete attempt whose outcome is left in `code` and `taken`. GrabTest records grab,
 * drop and throw events as words in `heard`, and GrabCrate starts each round with a new crate and
 * an empty record.
 */
#include "characters/health/CharacterHealth.h"
#include "characters/interaction/InteractiveObjectViewer.h"
#include "weapons/interaction/GrabbingSystem.h"
#include "weapons/interaction/LootAmmo.h"
#include "weapons/inventory/ArmouryTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

class HandsOnTest : public ArmouryTest {
protected:
    HandsOnTest() {
        // Handy extends Soldier, which is written by Outfit further down. The order does no harm,
        // because Handy is not loaded before the Spawn below. The null takes the place of
        // Soldier's ObjectHealth, so that CharacterHealth is the player's health here.
        WriteAsset("Handy", R"({ "$extends": "Soldier", "components": { "ObjectHealth": null,
            "CharacterHealth": { "health": 50 }, "WeaponInventorySystem": { "startInputKey": "Slot 1" },
            "InteractiveObjectViewer": { "viewPoint": "@Camera" },
            "GrabbingSystem": { "playerCamera": "@Camera", "attachBody": "@Camera" } } })");
        Outfit();
        Destroy(player);
        Step();
        player = Spawn(R"({ "$extends": "Handy" })");
        // Outfit had pointed `inventory` at the player that was just destroyed, so it has to be
        // fetched again.
        inventory = player->GetComponent<Inventory>();
        health = player->GetComponent<CharacterHealth>();
        Settle();
    }

    Ref<CharacterHealth> health;
};

class PickupTest : public HandsOnTest, public testing::WithParamInterface<const char*> {
protected:
    /// Shows the player a pickup, and tries to take it in the way under test.
    Ref<LootObject> Offer(std::string_view type, std::string_view fields, bool lookFirst = true) {
        // Forgets the result of the offer before. A value of -1 afterwards means that the callback
        // never came.
        code = -1;
        // `fields` follows a comma in the JSON, so a caller passes at least one field.
        const auto object = Spawn(fmt::format(R"({{ "position": [0, 1.65, 1.5], "components": {{ "PoolObject": {{}},
            "SphereCollider": {{ "radius": 0.2, "isTrigger": true }},
            "{}": {{ "invokeType": "{}", "inputPath": "Interact", "cullingLayer": "Player", {} }} }} }})",
                                              type, GetParam(), fields));
        const auto loot = object->GetComponent<LootObject>();
        loot->OnBecomeActiveCallback.Add(loot.Get(), [this](Ref<Transform>, int shown) { code = shown; });
        // Without a look first no frame runs here, so the attempt is made before the world has
        // stepped with the pickup in it.
        Step(lookFirst ? 1 : 0);
        if (loot->GetInvokeType() == InteractiveObject::InvokeType::Viewer) {
            // Both taps are fed before the next frame. A pickup that answered each of them would
            // show up in the counts and health that the tests compare.
            InputFeed::Tap(Key::E);
            InputFeed::Tap(Key::E);
        } else {
            // The trigger way needs no key: the pickup is moved onto the player instead.
            object->GetTransform().SetPosition({0, 1, 0.3f});
        }
        Settle();
        // A pickup may be destroyed, hidden or pooled when it is taken. The null check comes first
        // because a destroyed object can't be asked whether it is active.
        taken = !object || !object->IsActiveSelf();
        if (object) {
            // Clears away a refused pickup, which would otherwise still be there to be taken
            // during the next offer.
            object->SetActive(false);
        }
        // The component is of use to the caller only if the object outlives the taking. The tests
        // that read its count therefore ask for the dispose modes Hide or PushInPool.
        return loot;
    }

    int code = -1;
    bool taken = false;
};
INSTANTIATE_TEST_SUITE_P(, PickupTest, testing::Values("Viewer", "Trigger"),
                         [](auto info) { return std::string(info.param); });

class GrabTest : public HandsOnTest {
protected:
    GrabTest() {
        // The slab is 1 thick and centred at -0.5, so its top lies at y = 0. A crate of size 0.4
        // resting on it has its centre at 0.2.
        Spawn(
            R"({ "layer": "Ground", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [99, 1, 99] } } })");
        hands = player->GetComponent<GrabbingSystem>();
        Listen(hands->OnGrabCallback, "grab");
        Listen(hands->OnDropCallback, "drop");
        Listen(hands->OnThrowCallback, "throw");
    }
    // The end of the world drops whatever is carried.
    ~GrabTest() override { hands->OnDropCallback.Clear(); }

    /// Presses the grab key with a floating crate of 2 kg that far before the eye.
    void GrabCrate(float distance = 1.0f, std::string_view fields = "") {
        // The reference is null in the first round and after a crate was destroyed. A crate that
        // was merely hidden or dropped is removed here.
        if (crate) {
            Destroy(crate->GetObject());
            Step();
        }
        // Emptied after the old crate is gone, so nothing that its end raises is counted for the
        // new one.
        heard.clear();
        // Half the crate's size is added, so `distance` reaches to its near face: 1.4 puts the
        // centre at 1.6.
        crate = Spawn(fmt::format(R"({{ "position": [0, 1.65, {}], "components": {{ "BoxCollider": {{ "size": 0.4 }},
            "RigidBody": {{ "mass": 2, "useGravity": false }}, "GrabJoint": {{ {} }} }} }})",
                                  distance + 0.2f, fields))
                    ->GetComponent<RigidBody>();
        Press(Key::F);
    }
    void ExpectHandsFree(std::string_view events, std::string_view weapon = "Rifle") {
        // One second is ample for the weapon to come back, which takes 0.3 s.
        Run(1.0f);
        EXPECT_EQ(heard, events);
        EXPECT_FALSE(hands->IsGrabbing());
        EXPECT_THAT(Shown(), testing::ElementsAre(weapon));
    }

    Ref<GrabbingSystem> hands;
    Ref<RigidBody> crate;
};

} // namespace

TEST_P(PickupTest, AmmunitionFillsTheReserveOrElseTheMagazine) {
    const auto rifle = InHand<WeaponReloadSystem>();
    rifle->SetMaxClipCount(90);
    rifle->SetClipCount(50);
    const char* rounds = R"("weaponItem": "Items/Rifle", "count": 30, "disposeMode": "Hide")";
    // The reserve goes from 50 to 80 with the first 30 rounds. The second box finds room for 10
    // and keeps 20, but is taken from the scene all the same.
    EXPECT_EQ(Offer("LootAmmo", rounds).As<LootAmmo>()->GetCount(), 0);
    EXPECT_EQ(Offer("LootAmmo", rounds).As<LootAmmo>()->GetCount(), 20);
    EXPECT_TRUE(taken);
    EXPECT_EQ(code, LootObject::CanTake);
    EXPECT_EQ(rifle->GetClipCount(), 90);
    Offer("LootAmmo", rounds);
    EXPECT_FALSE(taken);
    EXPECT_EQ(code, LootObject::NothingToOffer);
    // The player has no carbine, so its ammunition stays where it is.
    Offer("LootAmmo", R"("weaponItem": "Items/Carbine")");
    EXPECT_FALSE(taken);

    Ref<Transform> grenade;
    ASSERT_TRUE(inventory->TryGetItemTransform(ItemOf("Grenade"), grenade));
    // With 1 of 3 grenades left, 2 of the 5 offered fit. That leaves 3 in the pickup and 3 with
    // the player.
    grenade->GetComponent<AmmoSystem>()->SetAmmoCount(1);
    const auto pooled = Offer(
        "LootAmmo", R"("weaponItem": "Items/Grenade", "count": 5, "disposeMode": "PushInPool", "poolObject": "@.")");
    EXPECT_TRUE(taken);
    EXPECT_EQ(pooled.As<LootAmmo>()->GetCount(), 3);
    EXPECT_EQ(grenade->GetComponent<AmmoSystem>()->GetAmmoCount(), 3);
}

TEST_P(PickupTest, AWeaponThatWasSeenIsAddedOrSwapped) {
    Offer("LootWeapon", R"("item": "Items/Carbine")", false);
    EXPECT_FALSE(taken);

    // Slot 3 is still free, so the carbine is added. It fills the group, which is why the musket
    // below can only come in as a swap for the weapon in hand.
    Offer("LootWeapon", R"("item": "Items/Carbine")");
    EXPECT_TRUE(taken);
    EXPECT_EQ(code, LootObject::CanTake);
    EXPECT_EQ(inventory->GetEquippedItem(), ItemOf("Carbine"));

    WriteAsset("Items/Musket", R"({ "$extends": "Items/Rifle", "itemName": "Musket" })");
    Offer("LootWeapon", R"("item": "Items/Musket")");
    EXPECT_TRUE(taken);
    EXPECT_EQ(code, LootObject::CanSwap);
    EXPECT_EQ(inventory->GetEquippedItem(), ItemOf("Musket"));
    EXPECT_FALSE(inventory->ContainsItem(ItemOf("Carbine")));

    // A weapon held already is offered neither into a free slot nor in exchange, so no slot holds it twice.
    for (const char* held : {"Items/Musket", "Items/Grenade"}) {
        // The musket's group is full, so a second one would have to be swapped in, while the
        // grenade's group still has Slot 4 free. The two items thus cover both ways in.
        const auto before = inventory->Items();
        Offer("LootWeapon", fmt::format(R"("item": "{}")", held));
        EXPECT_FALSE(taken) << held;
        EXPECT_EQ(code, LootObject::NothingToOffer) << held;
        EXPECT_EQ(inventory->Items(), before) << held;
    }
}

TEST_P(PickupTest, AnAidKitHealsTheLivingOnce) {
    // A healthy player uses up the kit without gaining anything, and a dead one leaves it. The
    // deadly case stands last, so no other case has to start from a dead player. In the first case
    // a kit that worked twice would give 90 instead of 70.
    const struct {
        float before, after;
        int code;
        bool taken;
    } cases[] = {{50, 70, 1, true}, {100, 100, 0, true}, {0, 0, 0, false}};
    for (const auto& expected : cases) {
        // Filling up to 100 first makes the start independent of the case before: for 50, damage
        // of 100 - 50 is then dealt.
        health->ApplyHealth(100);
        health->TakeDamage(100 - expected.before, {});
        Offer("AidKit", R"("healthPoint": 20)");
        EXPECT_EQ(health->GetHealth(), expected.after);
        EXPECT_EQ(code, expected.code);
        EXPECT_EQ(taken, expected.taken);
    }
}

TEST_F(GrabTest, AnObjectInReachIsCarriedWithTheWeaponAwayAndDropped) {
    // The reach ends between 1.4 and 1.6: this crate raises no event and the rifle stays out.
    GrabCrate(1.6f);
    ExpectHandsFree("");

    GrabCrate(1.4f);
    // A quarter turn about y takes the player's forward from +z to +x. The carried crate has to
    // follow in both position and facing.
    player->GetTransform().SetRotation(FromEuler(0, 90, 0));
    Run(2.0f);
    EXPECT_TRUE(hands->IsGrabbing());
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_THAT(crate->Position(), IsNear(Vec3(2, 1.15f, 0.35f), 0.02f));
    EXPECT_THAT(crate->GetTransform().Forward(), IsNear(Axis::Right, 0.02f));

    Press(Key::F);
    ExpectHandsFree("grab drop ");
    // The crate was spawned without gravity, yet after the drop it is expected on the floor.
    EXPECT_THAT(crate->Position(), IsNear(Vec3(2, 0.2f, 0.35f), 0.05f));
}

TEST_F(GrabTest, AThrowKeepsItsSpeedAndIsNoDrop) {
    GrabCrate();
    Settle();
    Press(Key::Q);
    // Press has run one frame since the key, so this is the speed just after the release.
    EXPECT_NEAR(crate->Velocity().z, 10.0f, 0.01f);
    ExpectHandsFree("grab throw ");
}

TEST_F(GrabTest, EveryOtherEndIsOneDropAndBringsTheWeaponBack) {
    // The endings read `crate` when they are called, so each acts on the crate of its own round.
    // Death is raised as a bare event without taking health, which leaves the player alive for the
    // rounds that follow.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"left behind", [&] { crate->SetPosition({0, 1, 6}); }},
        {"destroyed", [&] { Destroy(crate->GetObject()); }},
        {"hidden", [&] { crate->GetObject().SetActive(false); }},
        {"death", [&] { health->OnDeadCallback.Raise(nullptr); }},
        {"struck", [&] {
             const auto ball = Spawn(R"({ "components": { "SphereCollider": { "radius": 0.2 }, "RigidBody": {} } })");
             // The ball starts 1 to the right of the crate. Less its radius and half the crate,
             // 0.6 remain, which it crosses in 0.03 s at a speed of 20.
             ball->GetTransform().SetPosition(crate->Position() + Axis::Right);
             ball->GetComponent<RigidBody>()->SetVelocity({-20, 0, 0});
         }}};
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        GrabCrate();
        Settle();
        // Without this check an ending could pass for a crate that was never picked up or had
        // already fallen.
        ASSERT_EQ(heard, "grab ");
        end();
        ExpectHandsFree("grab drop ");
    }

    // Nothing in the test lets go of this crate. The short break distance alone ends the grab.
    GrabCrate(1.0f, R"("breakDistance": 1)");
    ExpectHandsFree("grab drop ");

    GrabCrate();
    Settle();
    // Choosing another weapon ends the carrying too, and it is the chosen one that appears, not
    // the rifle from before.
    inventory->LoadItem("Slot 2");
    ExpectHandsFree("grab drop ", "Pistol");
}

TEST_F(GrabTest, AWeaponThatIsStillComingOutIsPutAwayToo) {
    inventory->LoadItem("Slot 2");
    // The rifle is away after 0.2 s and the pistol needs 0.3 s more, so the grab falls into the
    // time when it is coming out.
    Run(0.3f);
    GrabCrate();
    Run(1.0f);
    EXPECT_TRUE(hands->IsGrabbing());
    EXPECT_THAT(Shown(), testing::IsEmpty());
}
