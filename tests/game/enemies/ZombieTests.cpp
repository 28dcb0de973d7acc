/*
 * Plays the shipped zombies, bosses, traps and spawners in the arena, from waking to death.
 * Zombies that are placed sleep until ActivateAI names their group or the hub reports the level
 * loaded, so a test first places them, then wakes them, then runs time. What follows is read from
 * the player's health, the kill count, `results` and the time scale, which carry over from one
 * round of a loop to the next. The Spawners tests get their zombies from a ZombieSpawner instead
 * of placing them by hand.
 */
#include "ArenaTest.h"
#include "characters/health/FPHealth.h"
#include "engine/navigation/Navigation.h"
#include "engine/services/StandInAds.h"
#include "game/advertisements/AdmobManager.h"
#include "game/enemies/Damage.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyAnimatorController.h"
#include "game/enemies/RagdollHandler.h"
#include "game/enemies/ZombieSpawner.h"
#include "game/props/Traps.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using testing::ElementsAre;

namespace {

class Zombies : public ArenaTest {};

TEST_F(Zombies, EveryKindChasesStrikesAndFallsAsARagdoll) {
    for (const std::string kind : {"Walker", "WalkerBuilder", "WalkerFarmer", "Runner", "RunnerPunk", "RunnerCourier",
                                   "Brute", "BruteButcher", "BruteTackler"}) {
        SCOPED_TRACE(kind);
        const Zombie zombie = Place(kind, {2, 0, 6});
        // Makes up for the blow of the previous kind. Without it the wait for health below 100
        // would end at once from the second round on.
        Get<TarnwickFPSRuntime::SystemModules::FPHealth>("Player")->ApplyHealth(100);
        EnemyEvents::ActivateAI(1);
        ASSERT_TRUE(RunUntil([&] { return PlayerHealth() < 100; }));
        // Taken before the kill, because the ragdoll's flight is measured from here: its head must
        // land between 1 and 10 farther from the player at the origin.
        const float distance = Length(zombie->GetTransform().Position());

        Kill(zombie);
        Run(2.5f);
        EXPECT_FALSE(zombie);
        const Ref<RagdollHandler> ragdoll = FindComponent<RagdollHandler>();
        ASSERT_TRUE(ragdoll);
        const Vec3 head = ragdoll->GetTransform().FindDescendant("Head")->Position();
        // Allows heights up to 0.85, so the body has to be lying down.
        EXPECT_NEAR(head.y, 0.4f, 0.45f);
        EXPECT_GT(Length(head), distance + 1.0f);
        EXPECT_LT(Length(head), distance + 10.0f);
        Run(0.7f);
        EXPECT_FALSE(ragdoll);
    }
    EXPECT_EQ(Game().NumberOfZombiesKilled, 9);
}

TEST_F(Zombies, OnlyThoseThatAreAwakeAndSeeThePlayerMove) {
    // Each of the other three fails for one reason: 26 is too far to see, 130 degrees looks away
    // from the player, and group 2 is not woken when the level loads.
    const Zombie seeing = Place("Walker", {0, 0, 20});
    const Zombie tooFar = Place("Walker", {0, 0, 26});
    const Zombie turnedAway = Place("Walker", {-5, 0, 15}, 130);
    const Zombie otherGroup = Place("Walker", {5, 0, 15});
    otherGroup->SetEnemyId(2);
    Run(1);
    EXPECT_NEAR(seeing->GetTransform().Position().z, 20, 0.01f);

    GameManager::Hub().LevelLoaded();
    Run(1);
    // A second of walking must cover more than 0.8, while the others may not shift by more than
    // 0.01.
    EXPECT_LT(seeing->GetTransform().Position().z, 19.2f);
    EXPECT_NEAR(tooFar->GetTransform().Position().z, 26, 0.01f);
    EXPECT_NEAR(turnedAway->GetTransform().Position().z, 15, 0.01f);
    EXPECT_NEAR(otherGroup->GetTransform().Position().z, 15, 0.01f);

    EnemyEvents::ActivateAI(2);
    Run(1);
    EXPECT_LT(otherGroup->GetTransform().Position().z, 14.2f);
}

TEST_F(Zombies, EachSwingIsOneBlowAndOnlyTheLethalOneLoses) {
    WriteAsset("Zombies/Bruiser", R"({ "$extends": "Zombies/Brute", "$with": { "damage": 20 } })");
    Place("Bruiser", {0, 0, 2});
    EnemyEvents::ActivateAI(1);
    // Four swings of 20 have landed by now and leave 20 of the 100. A swing that hurt twice would
    // already have lost the level.
    Run(4);
    EXPECT_EQ(PlayerHealth(), 20);
    EXPECT_TRUE(results.empty());

    Run(1);
    // The fifth blow takes the last 20. The clock is then set to run at normal speed, so that what
    // follows the defeat can play out, and exactly one loss may be recorded.
    Time::SetScale(1);
    Run(3);
    EXPECT_EQ(PlayerHealth(), 0);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Zombies, TheLastKillWinsAndTheDeadAreCountedOnce) {
    // Two kills short of the win. If the second shot at the dead zombie counted as well, the level
    // would be won too early. Health stops at 0 however large the hit.
    Game().NumberOfZombiesKilled = TotalEnemy - 2;
    const Zombie first = Place("Walker", {0, 0, 10});
    Shoot(first, 1000);
    Shoot(first, 1000);
    EXPECT_EQ(first->Health(), 0);
    EXPECT_TRUE(results.empty());

    Kill(Place("Walker", {0, 0, 10}));
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Zombies, ABossTurnsOnTheSpotThenStrikes) {
    for (const std::string_view kind : {"BossWrecker", "BossMutant", "BossKing"}) {
        SCOPED_TRACE(kind);
        const Zombie boss = Place(kind, {0, 0, 4.5f}, 70);
        // The player is not healed between bosses, so each round compares with the health left by
        // the one before.
        const float healthBefore = PlayerHealth();
        // A boss keeps its own health whatever a caller sets.
        boss->SetHealth(1);
        EXPECT_GT(boss->Health(), 1);
        GameManager::Hub().LevelLoaded();
        // The loaded level does not wake a boss; only its own group number, 99, does.
        EXPECT_FALSE(boss->GetComponent<EnemyAI>()->CanSeePlayer());

        EnemyEvents::ActivateAI(99);
        ASSERT_TRUE(RunUntil([&] { return PlayerHealth() < healthBefore; }));
        // It has turned from 70 degrees to within 9 of facing the player and has stayed within 0.2
        // of its place, so the blow came without a chase.
        EXPECT_LT(Angle(boss->GetTransform().Forward(), Axis::Back), 9);
        EXPECT_THAT(boss->GetTransform().Position(), IsNear(Vec3(0, 0, 4.5f), 0.2f));
        Destroy(boss->GetObject());
        Step();
    }
}

TEST_F(Zombies, ABossDiesByAnimationInSlowMotionAndTurnsNoMore) {
    const Zombie boss = Place("BossKing", {0, 0, 6}, 120);
    EnemyEvents::ActivateAI(99);
    // After three steps the boss is awake but still far from facing the player, so the kill
    // interrupts its turn.
    Step(3);
    Kill(boss);
    const Quat facing = boss->GetTransform().Rotation();
    // One kill wins here although the level asks for 20: a boss's death ends it by itself.
    EXPECT_THAT(results, ElementsAre(true));

    Run(0.25f);
    EXPECT_LT(Time::Scale(), 0.6f);
    // The physics step shrinks with the time scale: at a scale of 0.5 it is 0.01 s, which keeps
    // fifty physics steps to a second of real time.
    EXPECT_FLOAT_EQ(Time::FixedStep(), Time::Scale() / 50);
    Run(2.7f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(boss->GetTransform().Rotation(), facing);
    EXPECT_LT(boss->GetTransform().FindDescendant("Head")->Position().y, 1.5f);
    EXPECT_TRUE(RunUntil([&] { return !boss; }, 1.5f));
}

TEST_F(Zombies, ABossThatFallsWhileTimeIsStoppedLeavesTheClockToWhoeverStoppedIt) {
    // With this outcome an advertisement stays open until Close is called, so the third case can
    // hold the clock for as long as it needs.
    Service<StandInAds>().outcome = AdOutcome::Panel;
    Spawn(R"({ "components": { "AdmobManager": { "isLoadAdmobRewarded": true } } })");
    Step(5);
    struct Case {
        std::string_view holder;
        std::function<void()> stop, start;
    };
    // Three ways to stop the clock, each with the call that starts it again: the time scale
    // directly, the hub's pause, and an open advertisement.
    const std::vector<Case> cases{
        {"the revive panel", [] { Time::SetScale(0); }, [] { Time::SetScale(1); }},
        {"the hub's pause", [] { GameManager::Hub().PauseGame(); }, [] { GameManager::Hub().UnPauseGame(); }},
        {"an advertisement", [] { AdmobManager::OfferReward(AdmobManager::RewardType::Grenade); },
         [] { Service<StandInAds>().Close(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.holder);
        const Zombie boss = Place("BossKing", {0, 0, 6}, 120);
        Step(3);
        each.stop();
        Step(2);
        ASSERT_EQ(Time::Scale(), 0);
        Kill(boss);
        // The boss's slow motion must not touch a clock that someone else has stopped. Once that
        // holder lets go, the scale and the physics step must both be back to normal, with nothing
        // of the slow motion left.
        Run(1);
        EXPECT_EQ(Time::Scale(), 0);

        each.start();
        Run(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FLOAT_EQ(Time::FixedStep(), 1.0f / 50);
        Destroy(boss->GetObject());
        Step();
    }
}

TEST_F(Zombies, DeathInMidSwingLocksTheAnimationForGood) {
    const Zombie boss = Place("BossWrecker", {0, 0, 4.5f});
    EnemyEvents::ActivateAI(99);
    // Half a second is enough to begin a swing but not to land it. The player's health is still
    // 100 at the end, so the blow dies with the boss.
    Run(0.5f);
    Kill(boss);
    Run(2);
    // A late request for another state must not bring the body out of its death animation.
    boss->Idle();
    EXPECT_EQ(boss->GetComponent<EnemyAnimatorController>()->CurrentState(), EnemyAnimatorController::States::Death);
    EXPECT_EQ(PlayerHealth(), 100);
}

TEST_F(Zombies, SetUpToolsPutWorkingReceiversOnBones) {
    // Gives the head bone a body and a collider of its own, so that the set-up has something there
    // to put a receiver on.
    const Zombie zombie = Spawn(R"({ "$extends": "Zombies/Walker", "position": [0, 0, 9], "$overrides": {
      "Body/Hips/Spine/Head": { "components": { "RigidBody": { "isKinematic": true }, "SphereCollider": {} } } } })")
                              ->GetComponent<EnemyController>();
    zombie->SetDamageScript();
    Damage& head = *zombie->GetTransform().FindDescendant("Head")->GetComponent<Damage>();
    EXPECT_EQ(head.BodyPart(), BodyParts::Head);
    // The receiver on the bone passes the hit on to the zombie at its plain amount: 100 - 30 = 70.
    head.TakeDamage(30, {});
    EXPECT_EQ(zombie->Health(), 70);

    zombie->RemoveDamageScript();
    // The step gives the removal time to take effect before the zombie is searched.
    Step();
    EXPECT_FALSE(zombie->GetComponentInChildren<Damage>());
}

TEST_F(Zombies, TrapsKillThoseWhoWalkInWhileTheyRun) {
    for (const std::string_view trap : {"Spikes", "Fan"}) {
        SCOPED_TRACE(trap);
        const auto piece = Spawn(fmt::format(R"({{ "$extends": "Levels/Pieces/{}", "position": [0, 0, 8] }})", trap));
        // The trap at z = 8 lies between the zombie and the player, so the chase itself leads into
        // it.
        const Zombie zombie = Place("Walker", {0, 0, 11});
        EnemyEvents::ActivateAI(1);
        ASSERT_TRUE(RunUntil([&] { return !zombie; }, 4));
        EXPECT_TRUE(piece->GetComponent<Trap>()->IsRunning());

        piece->GetComponent<Trap>()->SwitchOff();
        // Placed right inside the trap that has just been switched off. It is destroyed later
        // without counting as a kill, so the total at the end is 2, one for each trap.
        const Zombie spared = Place("Walker", {0, 0, 8});
        Step(4);
        ASSERT_TRUE(spared);
        Destroy(piece);
        Destroy(spared->GetObject());
        Run(3.1f);
    }
    EXPECT_EQ(Game().NumberOfZombiesKilled, 2);
}

TEST_F(Zombies, ADestructorCountsAZombieOnceAndRestsInABossFight) {
    // Two triggers on one object both notice the zombie, yet it may be counted only once.
    Spawn(R"({ "position": [0, 1, 10], "components": { "ZombieDestructor": {},
      "BoxCollider": { "isTrigger": true }, "BoxCollider#twin": { "isTrigger": true } } })");
    const Zombie removed = Place("Walker", {0, 0, 10});
    Step(4);
    EXPECT_FALSE(removed);
    EXPECT_EQ(Game().NumberOfZombiesKilled, 1);

    // During a boss fight the destructor must leave alone a zombie that stands in the same spot.
    GameManager::IsFightingWithBoss = true;
    const Zombie spared = Place("Walker", {0, 0, 10});
    Step(4);
    EXPECT_TRUE(spared);
}

class Spawners : public ArenaTest {
protected:
    Ref<ZombieSpawner> MakeSpawner(int count, float z, float health = 40) {
        const auto object = Spawn(fmt::format(
            R"({{ "$extends": "Levels/Pieces/Spawner", "position": [0, 0, {}], "$with": {{ "count": {} }} }})", z,
            count));
        // Sent after the spawner has been spawned, since only then is it there to hear the event.
        PlayerEvents::SetZombiePrefabs({{health, walker}});
        return object->GetComponent<ZombieSpawner>();
    }

    // Clears the flag, spawns, and waits for the flag to come back as the sign that the burst is
    // over; a burst that places nothing has to raise it as well. The result lists every active
    // zombie in the world, including those of earlier bursts.
    std::vector<Zombie> Burst(Ref<ZombieSpawner> spawner) {
        GameManager::CanSpawnNext = false;
        spawner->Spawn(false);
        EXPECT_TRUE(RunUntil([] { return *GameManager::CanSpawnNext; }));
        return FindComponents<EnemyController>();
    }

    Ref<SceneObject> walker = Assets::Load<SceneObject>("Zombies/Walker");
};

TEST_F(Spawners, PlaceSleepingZombiesApartOnTheMeshUpToTheirLimit) {
    const Ref<ZombieSpawner> spawner = MakeSpawner(5, 18);
    const std::vector<Zombie> zombies = Burst(spawner);
    ASSERT_EQ(zombies.size(), 5u);
    for (const Zombie& zombie : zombies) {
        const Vec3 position = zombie->GetTransform().Position();
        EXPECT_TRUE(Navigation::NearestPoint(position, 0.1f));
        EXPECT_THAT(position, IsNear(Vec3(0, 0, 18), 4.1f));
        EXPECT_LT(Angle(zombie->GetTransform().Forward(), Axis::Back), 2);
        EXPECT_FALSE(zombie->GetComponent<EnemyAI>()->CanSeePlayer());
        // The first zombie is excused from the comparison with itself; the others must stand more
        // than 1.5 away from it.
        EXPECT_TRUE(zombie == zombies[0] || Distance(position, zombies[0]->GetTransform().Position()) > 1.5f);
    }

    Kill(zombies[0]);
    // The limit of 5 covers those still alive, so with four left the second burst adds just one.
    EXPECT_EQ(Burst(spawner).size(), 5u);
}

TEST_F(Spawners, AReusedZombieHasTheNewHealthAndTheTemplateKeepsItsOwn) {
    const Zombie first = Burst(MakeSpawner(1, 18, 40)).at(0);
    Kill(first);
    const Zombie second = Burst(MakeSpawner(1, 18, 250)).at(0);
    // The dead zombie is used again, so whatever its death changed has to be reset: the dead flag,
    // the current health and the maximum. The shared template must keep its own 100, or later
    // zombies would inherit the change.
    EXPECT_EQ(second, first);
    EXPECT_FALSE(second->IsDead);
    EXPECT_EQ(second->Health(), 250);
    EXPECT_EQ(second->MaxHealth(), 250);
    EXPECT_EQ(walker->GetComponent<EnemyController>()->Health(), 100);
}

TEST_F(Spawners, ZombiesPlacedAfterPlayHasStartedAreAwake) {
    GameManager::Hub().GameplayStarted();
    EXPECT_TRUE(Burst(MakeSpawner(1, 18)).at(0)->GetComponent<EnemyAI>()->CanSeePlayer());
}

TEST_F(Spawners, ABurstEndsWithoutKindsOrRoom) {
    const Ref<ZombieSpawner> withoutKinds = MakeSpawner(3, 18);
    // Takes back the kinds that MakeSpawner has just handed out, to leave this spawner with
    // nothing to choose from.
    withoutKinds->SetZombiesData({});
    EXPECT_TRUE(Burst(withoutKinds).empty());
    EXPECT_TRUE(Burst(MakeSpawner(0, 18)).empty());

    const Ref<ZombieSpawner> near = MakeSpawner(3, 5);
    EXPECT_TRUE(near->IsEligibleForSpawning());
    // So near the player only one of the three is placed, and the spawner is then no longer
    // eligible. One behind the player, at z = -5, is not eligible to begin with.
    EXPECT_EQ(Burst(near).size(), 1u);
    EXPECT_FALSE(near->IsEligibleForSpawning());
    EXPECT_FALSE(MakeSpawner(3, -5)->IsEligibleForSpawning());
}

} // namespace
