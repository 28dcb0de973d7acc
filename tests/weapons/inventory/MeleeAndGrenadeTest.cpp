/*
 * Drives stabs, grenade throws and projectile flights through simulated input or direct calls,
 * then checks the damage, pushes, callbacks and pooled objects that result. Outfit equips the
 * player, Press and Run move the simulation on, and PracticeTarget keeps the health and hits that
 * the checks read. Listen adds a word to `heard` when a callback fires, so a whole sequence can be
 * compared as one string. An asset written by a test has to exist before the equipment or pooled
 * object that loads it.
 */
#include "characters/health/ObjectHealth.h"
#include "characters/pooling/PoolManager.h"
#include "engine/animation/shakes/CameraShaker.h"
#include "weapons/WeaponUtilities.h"
#include "weapons/bullets/BulletItem.h"
#include "weapons/grenades/GrenadeThrowSystem.h"
#include "weapons/grenades/PhysicsGrenade.h"
#include "weapons/grenades/PhysicsProjectile.h"
#include "weapons/inventory/ArmouryTest.h"
#include "weapons/melee/MeleeAttackSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

using MeleeTest = ArmouryTest;

TEST_F(MeleeTest, AStabHurtsAndPushesOnceAndAnIdleBladeIsHarmless) {
    Outfit(R"("startInputKey": "Melee Slot")");
    const Ref<PracticeTarget> target = AddTarget(0.7f);
    Run(0.1f);
    EXPECT_EQ(target->health, 100.0f);

    // The target moves back by 0.7 and becomes a free body, because a kinematic one would not pick
    // up velocity from the stab.
    target->GetTransform().Translate({0, 0, 0.7f});
    target->GetComponent<RigidBody>()->SetKinematic(false);
    Listen(InHand<MeleeAttackSystem>()->OnAttackCallback, "stab");
    Press(Mouse::LeftButton);
    Run(0.9f);
    // This press comes about 0.9 seconds after the first and is ignored. The one after a further
    // 0.15 seconds is accepted, so the wait between stabs ends between the two.
    Press(Mouse::LeftButton);
    EXPECT_EQ(heard, "stab ");
    // One stab costs 25, so a second contact in the same swing would show here as 50. The
    // assertion also protects hits.front() below, which needs a recorded hit.
    ASSERT_EQ(target->health, 75.0f);
    EXPECT_EQ(target->hits.front().sender, inventory->GetEquippedTransform());
    EXPECT_THAT(target->GetComponent<RigidBody>()->Velocity(), IsNear(Vec3(0, 0, 2), 0.1f));
    Run(0.15f);
    Press(Mouse::LeftButton);
    EXPECT_EQ(heard, "stab stab ");
}

TEST_F(MeleeTest, ASolidBladePushesIntoTheSurfaceAndMarksIt) {
    Outfit(R"("startInputKey": "Melee Slot")");
    const Ref<MeleeWeapon> blade = Get<MeleeWeapon>("Blade");
    // A trigger only reports overlaps. As a solid collider the blade makes real contact, which
    // gives the hit a surface normal to check.
    blade->GetComponent<Collider>()->SetTrigger(false);
    blade->SetImpulse(100.0f);
    blade->SetDecalMapping(Assets::Load<BulletItem>("Round")->GetDecalMapping());
    const Ref<PracticeTarget> target = AddTarget(1.4f);
    target->GetComponent<RigidBody>()->SetKinematic(false);
    Press(Mouse::LeftButton);
    // Stops as soon as a hit is recorded, so the velocity is read just after the impact. Failing
    // here also keeps hits.front() from reading an empty list.
    ASSERT_TRUE(RunUntil([&] { return !target->hits.empty(); }, 1.0f));
    EXPECT_THAT(target->hits.front().normal, IsNear(Vec3(0, 0, -1), 0.01f));
    EXPECT_GT(target->GetComponent<RigidBody>()->Velocity().z, 45.0f);
    EXPECT_EQ(CountActive("Mark"), 1);
}

TEST_F(MeleeTest, AfterAQuickStabWithEmptyHandsTheKnifeStaysAndWorks) {
    Outfit("");
    Listen(Get<MeleeAttackSystem>("Knife")->OnAttackCallback, "stab");
    Press(Key::V);
    // Three presses give two stabs: this click lands during the quick stab that V began and adds
    // none, while the click 1.5 seconds later has to work.
    Press(Mouse::LeftButton);
    Run(1.5f);
    EXPECT_EQ(Shown(), Names{"Knife"});
    Press(Mouse::LeftButton);
    EXPECT_EQ(heard, "stab stab ");
}

class GrenadeTest : public ArmouryTest {
protected:
    // The bands meet at 5, so a victim at exactly that distance fits both and shows which one a
    // grenade picks.
    static constexpr std::string_view Bands = R"("distanceSettings": [
        { "distance": [0, 5], "damage": 40, "impulse": 20 }, { "distance": [5, 8], "damage": 10 }])";

    /// A small weightless ball.
    Ref<PracticeTarget> AddVictim(Vec3 position) {
        // Without gravity the ball stays at its chosen distance until the blast.
        const auto ball = Spawn(R"({ "layer": "Zombie",
            "components": { "SphereCollider": { "radius": 0.2 }, "RigidBody": { "useGravity": false } } })");
        ball->GetTransform().SetPosition(position);
        return ball->AddComponent<PracticeTarget>();
    }
    template <class T>
    Ref<T> Place(std::string_view original, Vec3 position) {
        // The pool may hand back an instance that an earlier use has returned, so a T from here
        // can carry state from its last use. The tests rely on this to check that a second use
        // starts afresh.
        return PoolManager::GetRuntimeInstance()->CreateOrPop<T>(Assets::Load<SceneObject>(original)->GetComponent<T>(),
                                                                 position, {});
    }
};

TEST_F(GrenadeTest, AQuickThrowSendsOneGrenadeAndReturnsToTheWeaponThatWasComing) {
    Outfit();
    std::vector<Vec3> velocities;
    // The velocity is read inside the callback, at the moment of the throw, before gravity or a
    // collision can change it.
    Get<GrenadeThrowSystem>("Grenade")->OnThrowCallback.Add(
        player.Get(), [&](Ref<PhysicsGrenade> thrown) { velocities.push_back(thrown->GetRigidbody()->Velocity()); });
    Press(Key::Digit2);
    Run(0.3f);
    // The pistol is still being drawn 0.3 seconds after Digit2. The throw has to remember that
    // pending weapon, not the one being put away, and the second G during the throw must not send
    // another grenade.
    Press(Key::G);
    Run(0.3f);
    Press(Key::G);
    Run(1.5f);
    EXPECT_THAT(velocities, testing::ElementsAre(IsNear(Vec3(0, 0, 10), 0.01f)));
    EXPECT_EQ(Shown(), Names{"Pistol"});
    EXPECT_EQ(CountActive("Live Grenade"), 0);

    Press(Key::G);
    Run(0.3f);
    // The knife key arrives while the grenade is still in use, and the hands must still end up
    // with the pistol.
    Press(Key::V);
    Run(2.0f);
    EXPECT_EQ(Shown(), Names{"Pistol"});

    // With no grenade left, the key must not leave the player holding an empty hand.
    Get<AmmoSystem>("Grenade")->SetAmmoCount(0);
    Press(Key::G);
    Run(0.4f);
    EXPECT_EQ(Shown(), Names{"Pistol"});
}

TEST_F(GrenadeTest, InTheHandItCanWaitForTheRelease) {
    WriteAsset("Cooked",
               R"({ "$extends": "Grenade", "components": { "GrenadeThrowSystem": { "inputCallback": "Released" } } })");
    // The item is pointed at the variant before Outfit equips it, so that InHand finds the grenade
    // that waits for the release.
    ItemOf("Grenade")->SetFirstPersonObject(Assets::Load<SceneObject>("Cooked"));
    Outfit(R"("startInputKey": "Grenade Slot")");
    Listen(InHand<GrenadeThrowSystem>()->OnThrowStarted, "pin");
    Listen(InHand<GrenadeThrowSystem>()->OnThrowCallback, "throw");
    InputFeed::Press(Mouse::LeftButton);
    Run(1.0f);
    EXPECT_EQ(heard, "pin ");
    InputFeed::Release(Mouse::LeftButton);
    Run(0.1f);
    // This press follows the release by 0.1 seconds, before the throw callback has fired. The log
    // therefore shows two pins ahead of a single throw.
    Press(Mouse::LeftButton);
    Run(1.5f);
    EXPECT_EQ(heard, "pin pin throw ");
    EXPECT_EQ(InHand<AmmoSystem>()->GetAmmoCount(), 2);
}

TEST_F(GrenadeTest, TheBlastGivesEachVictimItsFirstBandAndAWallStopsAllButTheShake) {
    Outfit();
    // Doubled braces are fmt's escape for literal ones; the single pair takes Bands.
    WriteAsset("Bomb", fmt::format(R"({{ "$extends": "Live Grenade",
        "components": {{ "PhysicsGrenade": {{ {}, "obstacleLayer": "Walls" }} }} }})",
                                   Bands));
    Spawn(R"({ "layer": "Walls", "position": [0, 1, 2], "components": { "BoxCollider": { "size": [3, 3, 0.2] } } })");
    // Distances run from the bomb at (0, 1, 4) to the centres: 5, 6 and 8.1. With damage doubled,
    // the first loses 2 * 40 = 80, the second 2 * 10 = 20 and the third nothing, although its near
    // side, at 7.9, lies within the last band.
    const auto onTheEdge = AddVictim({5, 1, 4}), outer = AddVictim({-6, 1, 4}), beyond = AddVictim({0, 1, 12.1f});
    WeaponUtilities::DamageMultiplier = 2.0f;
    const auto bomb = Place<PhysicsGrenade>("Bomb", {0, 1, 4});
    EXPECT_TRUE(bomb->PullPin());
    EXPECT_FALSE(bomb->PullPin());
    // The fuse is bracketed: nothing has happened after 0.45 seconds, and the blast is over by
    // 0.55.
    Run(0.45f);
    EXPECT_TRUE(outer->hits.empty());

    Run(0.1f);
    EXPECT_EQ(onTheEdge->health, 20.0f);
    EXPECT_EQ(outer->health, 80.0f);
    EXPECT_EQ(beyond->health, 100.0f);
    EXPECT_GT(onTheEdge->GetComponent<RigidBody>()->Velocity().x, 5.0f);
    EXPECT_EQ(player->GetComponent<ObjectHealth>()->GetHealth(), 50.0f);
    EXPECT_EQ(camera->GetShaker()->ShakeCount(), 1);
    // The burst grenade is back in the pool, so the same object returns, and its pin must be ready
    // to pull again.
    EXPECT_EQ(Place<PhysicsGrenade>("Bomb", {}), bomb);
    EXPECT_TRUE(bomb->PullPin());
}

TEST_F(GrenadeTest, AProjectileBlastsOnceWithEveryBandAndFliesAgain) {
    WriteAsset("Rocket", R"({ "components": { "SphereCollider": { "radius": 0.2 }, "RigidBody": { "useGravity": false },
        "PhysicsProjectile": { "bulletItem": "Round", "bulletSpeed": 10, "explosionEffect": "@Flash", "distanceSettings": [
            { "distance": [0, 6], "damage": 30 }, { "distance": [2, 8], "damage": 10 }] } },
        "children": [{ "name": "Flash", "components": {
            "ParticleSystem": { "playOnEnable": false, "loop": false, "duration": 0.3, "lifetime": 0.1 } } }] })");
    // The boxes sit on either side of the rocket's line at x = 0, so it can meet both at once and
    // must still blast once.
    for (const float x : {-0.5f, 0.5f}) {
        Spawn(R"({ "components": { "BoxCollider": {} } })")->GetTransform().SetPosition({x, 1, 22});
    }
    // The second flight reuses what the first left in the pool. Between z = 20 and 22 the rocket
    // is 4 to 4.13 away from the victim, inside both bands, so 30 + 10 = 40 is lost and 60
    // remains. A double blast would leave 20.
    for (int flight = 0; flight < 2; ++flight) {
        const Ref<PracticeTarget> victim = AddVictim({4, 1, 21});
        const auto rocket = Place<PhysicsProjectile>("Rocket", {0, 1, 20});
        rocket->ApplySpeed(Axis::Forward);
        ASSERT_TRUE(RunUntil([&] { return !victim->hits.empty(); }, 1.0f));
        EXPECT_TRUE(rocket->GetRigidbody()->IsKinematic());
        // One second outlasts the 0.3 second flash, after which the rocket must be inactive with
        // its collision mode ready for the next flight.
        Run(1.0f);
        EXPECT_EQ(victim->health, 60.0f);
        EXPECT_FALSE(rocket->GetObject().IsActiveSelf());
        EXPECT_EQ(rocket->GetRigidbody()->GetCollisionDetection(), CollisionDetection::Continuous);
    }
}

} // namespace
