/*
 * Plays the Range scene through fed keyboard and mouse input and checks what the player holds,
 * fires, drops and suffers. The constructor loads the scene and runs it for a second before it
 * looks up the inventory, which Held and Rounds then read afresh on each call. Tap and Hold run
 * the world on after the input, so the checks that follow see a settled state. The tests share the
 * scene's layout, and TakeTheShotgun serves the two that need the gun from the table.
 */
#include "ai/controller/AIController.h"
#include "characters/health/ObjectHealth.h"
#include "engine/input/InputFeed.h"
#include "engine/objects/Scenes.h"
#include "support/WorldTest.h"
#include "weapons/grenades/GrenadeThrowSystem.h"
#include "weapons/grenades/PhysicsGrenade.h"
#include "weapons/interaction/LootWeapon.h"
#include "weapons/inventory/WeaponInventorySystem.h"
#include "weapons/reloading/AmmoSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime;
using SystemModules::LootWeapon;
using SystemModules::ObjectHealth;
using WeaponModules::AmmoSystem;
using WeaponModules::GrenadeThrowSystem;
using WeaponModules::PhysicsGrenade;
using WeaponModules::WeaponInventorySystem;

namespace {

/// The shipped Range, played by keyboard and mouse. Any error that it logs fails the test.
class RangeSceneTest : public WorldTest {
protected:
    RangeSceneTest() : WorldTest(Shipped::Everything) {
        // The loops that feed mouse movement count time by this value too: 0.3 s makes about 15
        // steps.
        frameTime = 0.02f;
        Scenes::Load("Range");
        Run(1.0f);
        inventory = Get<WeaponInventorySystem>("Player");
    }

    // Gives an empty name while nothing is equipped, so it can be compared at any moment, even
    // between two weapons.
    std::string Held() const {
        const auto item = inventory->GetEquippedItem();
        return item ? item->GetItemName() : "";
    }
    // Needs a weapon in hand that has an AmmoSystem, as neither the transform nor the component is
    // checked for null.
    int Rounds() const { return inventory->GetEquippedTransform()->GetComponent<AmmoSystem>()->GetAmmoCount(); }
    void Tap(InputControl control, float wait = 0.8f) {
        InputFeed::Tap(control);
        Run(wait);
    }
    // Keeps the control down for the given time, where Tap only clicks it. The extra 0.3 s lets
    // the release take effect before anything is read.
    void Hold(InputControl control, float seconds) {
        InputFeed::Press(control);
        Run(seconds);
        InputFeed::Release(control);
        Run(0.3f);
    }

    /// Walks up to the table and takes the shotgun that lies on it.
    void TakeTheShotgun() {
        Find("Player")->GetTransform().SetPosition({-3.5f, 0.05f, -45.8f});
        // The movement is fed anew before each step, about 15 times -10, to tilt the view to where
        // the shotgun lies. The pause after it lets the view settle before the key is pressed.
        for (float time = 0.0f; time < 0.3f; time += frameTime) {
            InputFeed::Set(Mouse::DeltaY, -10.0f);
            Step();
        }
        Run(0.5f);
        Tap(Key::E, 1.5f);
    }

    Ref<WeaponInventorySystem> inventory;
};

} // namespace

TEST_F(RangeSceneTest, EachWeaponFiresByHand) {
    ASSERT_EQ(Held(), "Rifle");
    Hold(Mouse::LeftButton, 0.5f);
    EXPECT_LT(Rounds(), 30) << "the rifle fires while the button is held";
    // Read after Hold has let the release settle, so a shot still under way at that moment is
    // already in the count.
    const int left = Rounds();
    Run(0.5f);
    EXPECT_EQ(Rounds(), left) << "and stops when it is let go";

    TakeTheShotgun();
    ASSERT_EQ(Held(), "Shotgun");
    Tap(Mouse::LeftButton);
    EXPECT_EQ(Rounds(), 5) << "a click shorter than a frame is a shot";

    Tap(Key::Digit3);
    ASSERT_EQ(Held(), "Launcher");
    Tap(Mouse::LeftButton, 3.0f);
    EXPECT_EQ(Rounds(), 3);

    // The stab and the grenade each take the launcher's place for a while. The waits of 1.5 s and
    // 4 s are long enough for it to come back.
    Tap(Key::V, 1.5f);
    EXPECT_EQ(Held(), "Launcher") << "a quick stab gives the launcher back";
    Tap(Key::G, 4.0f);
    EXPECT_EQ(Held(), "Launcher") << "and so does a quick grenade";
    Tap(Key::X);
    EXPECT_EQ(Held(), "Knife");
    Tap(Mouse::LeftButton);
}

TEST_F(RangeSceneTest, TheGrenadeIsHeldUntilTheAttackButtonThrowsIt) {
    Tap(Key::Z);
    ASSERT_EQ(Held(), "Grenade");
    const Ref<Transform> hand = inventory->GetEquippedTransform();
    const Ref<GrenadeThrowSystem> throwing = hand->GetComponent<GrenadeThrowSystem>();
    int thrown = 0;
    // The listener belongs to this one component, so the count reaches 2 only if the same hand
    // object serves both throws.
    throwing->OnThrowCallback.Add(throwing.Get(), [&](const Ref<PhysicsGrenade>&) { ++thrown; });
    Run(1.0f);
    EXPECT_EQ(thrown, 0) << "choosing it throws nothing";
    EXPECT_TRUE(hand->Find("Grip/Model")->GetObject().IsActiveInHierarchy());

    for (int throws = 1; throws <= 2; ++throws) {
        Tap(Mouse::LeftButton, 1.5f);
        EXPECT_EQ(thrown, throws) << "each press throws one";
        EXPECT_EQ(Held(), "Grenade") << "and the hand stays ready";
        EXPECT_TRUE(hand->Find("Grip/Model")->GetObject().IsActiveInHierarchy()) << "with the next grenade in it";
    }
}

TEST_F(RangeSceneTest, TheShotgunIsTakenFromTheTable) {
    Tap(Key::Digit2);
    EXPECT_EQ(Held(), "Rifle") << "its slot starts empty";
    TakeTheShotgun();
    EXPECT_EQ(Held(), "Shotgun");
    // Counts the shotgun among all the items carried, since a pickup must not enter it twice.
    EXPECT_EQ(std::ranges::count(inventory->Items(), inventory->GetEquippedItem()), 1);
}

TEST_F(RangeSceneTest, EachDroppedGunLiesOnTheGround) {
    // Counts the loot in the world that carries the named item. Loot without an item is passed
    // over, which also keeps the name from being read through null.
    const auto lying = [](std::string_view name) {
        return std::ranges::count_if(FindComponents<LootWeapon>(), [&](const Ref<LootWeapon>& loot) {
            return loot->GetItem() && loot->GetItem()->GetItemName() == name;
        });
    };
    // The second slot is left out because it starts empty.
    for (const auto& [key, name] :
         {std::pair{Key::Digit1, "Rifle"}, {Key::Digit3, "Launcher"}, {Key::Digit4, "Pistol"}}) {
        Tap(key);
        ASSERT_EQ(Held(), name);
        Tap(Key::T, 1.5f);
        EXPECT_NE(Held(), name) << name << " is dropped";
        EXPECT_EQ(lying(name), 1) << "and lies about";
    }
}

TEST_F(RangeSceneTest, NobodyWalksOffTheEdgeOfTheGround) {
    const Ref<Transform> player = Find("Player")->GetTransform();
    // Starts 8 short of the limit and walks on for three seconds. The height is checked as well,
    // because a player who fell over the edge early could also end below z = 60.
    player->SetPosition({0.0f, 1.0f, 52.0f});
    Hold(Key::W, 3.0f);
    EXPECT_LT(player->Position().z, 60.0f);
    EXPECT_GT(player->Position().y, -0.5f);
}

TEST_F(RangeSceneTest, TheKnifeReachesAnArmsLength) {
    Find("Player")->GetTransform().SetPosition({0.0f, 0.05f, -30.0f});
    Run(0.5f);
    const float eye = Find("Player/Hinge")->GetTransform().Position().y;
    // Pairs a distance with whether the stab should reach it. The box floats at eye height without
    // gravity and counts as struck once it has moved more than 0.5 on. At 0.7 ahead it starts at z
    // = -29.3 and must pass -28.8; at 1.8 it starts at -28.2 and must not pass -27.7.
    for (const auto& [ahead, struck] : {std::pair{0.7f, true}, {1.3f, true}, {1.8f, false}}) {
        const auto box =
            Spawn(fmt::format(R"({{ "position": [0, {}, {}], "components": {{ "BoxCollider": {{ "size": 0.3 }},
            "RigidBody": {{ "mass": 1, "useGravity": false }} }} }})",
                              eye, -30.0f + ahead));
        Tap(Key::V, 1.5f);
        EXPECT_EQ(box->GetTransform().Position().z > -30.0f + ahead + 0.5f, struck) << ahead << " m ahead";
        Destroy(box);
        Step();
    }
}

TEST_F(RangeSceneTest, ThePlayerOutlivesAnyHurtAndHeals) {
    const auto health = Get<ObjectHealth>("Player");
    // Even a blow of 250 leaves 1 health. Healing has not begun 3 s later, and by 7 s more than 19
    // points must have come back.
    health->TakeDamage(250.0f, {});
    EXPECT_TRUE(health->IsAlive());
    Run(3.0f);
    EXPECT_EQ(health->GetHealth(), 1.0f) << "not while the hurt is fresh";
    Run(4.0f);
    EXPECT_GT(health->GetHealth(), 20.0f);
}

TEST_F(RangeSceneTest, TheMenusOpenAndCloseByTheirKeys) {
    Tap(Key::Escape);
    EXPECT_TRUE(Find("Settings Screen")->IsActiveSelf());
    Tap(Key::Escape);
    EXPECT_FALSE(Find("Settings Screen")->IsActiveSelf());
    Tap(Key::Tab);
    EXPECT_TRUE(Find("Controls Screen")->IsActiveSelf());
    Tap(Key::Tab);
    EXPECT_FALSE(Find("Controls Screen")->IsActiveSelf());
}

TEST_F(RangeSceneTest, TheTrooperPatrolsAndFightsAPlayerWhoWalksUp) {
    const auto trooper = Get<AIModules::AIController>("Trooper");
    const Vec3 start = Find("Trooper")->GetTransform().Position();
    Run(4.0f);
    EXPECT_GT(Distance(start, Find("Trooper")->GetTransform().Position()), 1.0f) << "he walks his round";
    EXPECT_EQ(trooper->GetActiveBehaviour(), "Patrol");

    // The key stays down until the trooper leaves his patrol, so the player walks for as long as
    // it takes to be noticed, then stands still for the fight.
    InputFeed::Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return trooper->GetActiveBehaviour() != "Patrol"; }, 30.0f));
    InputFeed::Release(Key::W);
    const auto health = Get<ObjectHealth>("Player");
    EXPECT_TRUE(RunUntil([&] { return health->GetHealth() < 100.0f; }, 30.0f)) << "he shoots back";
}

TEST_F(RangeSceneTest, TheMouseTurnsAndTiltsTheView) {
    const Ref<Transform> player = Find("Player")->GetTransform();
    // Sideways movement turns the player and vertical movement tilts the hinge. The hinge is read
    // by its local rotation, so the player's own turn does not count as tilt.
    const Ref<Transform> hinge = Find("Player/Hinge")->GetTransform();
    for (float time = 0.0f; time < 0.5f; time += frameTime) {
        InputFeed::Set(Mouse::DeltaX, 20.0f);
        InputFeed::Set(Mouse::DeltaY, -10.0f);
        Step();
    }
    Run(0.5f);
    EXPECT_GT(std::abs(ToEuler(player->Rotation()).y), 1.0f) << "the player turns";
    EXPECT_GT(std::abs(ToEuler(hinge->LocalRotation()).x), 1.0f) << "and the view tilts";
}
