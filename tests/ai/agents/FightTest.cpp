/*
 * Plays whole fights and checks them by what can be seen from outside: places reached, active
 * behaviours, and the times and senders of hits. The trooper tests use the shipped outpost, and a
 * parameterised suite upsets him at each stage of a fight. The brawler and the gunner are built
 * from JSON, so their distances and timings are set right beside the checks that depend on them.
 * Many steps rely on the moment at which the one before them ended, so their order and timeouts
 * matter.
 */
#include "AgentTest.h"
#include "ai/places/CoverMap.h"
#include "engine/animation/Animator.h"

using namespace engine;
using namespace TarnwickFPSRuntime;
using namespace TarnwickFPSRuntime::AIModules;

namespace {

/// The shipped outpost, with a player in front of its middle cover.
class TrooperTest : public AgentTest {
protected:
    static constexpr Vec3 Front{0, 0, -8};
    static constexpr Vec3 MiddleCover{0, 0, -2.5f};

    TrooperTest() {
        Instantiate(Assets::Load<SceneObject>("Range/Outpost"), {.parent = yard->GetTransform()});
        // The trooper comes with the outpost, so he is adopted instead of being built by
        // SpawnAgent().
        Adopt(Find("Trooper"));
    }

    bool Reloads() {
        const auto animator = body->GetComponent<Animator>();
        // The reload is looked for on the animator's layer 1.
        return RunUntil([&] { return animator->CurrentState(1).Is("Reload"); }, 30.0f);
    }
    // Asks the map for cover from a stand-alone threat at Front, which serves as the searcher too.
    // An occupied point is not offered, so the answer turns false once the trooper has claimed the
    // one that protects from there.
    bool CoverIsFree() {
        Ref<CoverSystem::CoverPoint> point;
        Transform& threat = CreateObject("Threat")->GetTransform();
        threat.SetPosition(Front);
        return Get<CoverSystem::CoverMap>("Cover")->TryGetNearestPoint(threat, threat, point);
    }
};

TEST_F(TrooperTest, PatrolsTakesCoverShootsReloadsSearchesAndReturns) {
    // The first station is also the last, so the loop covers one full round.
    for (const Vec3& station : {Vec3(-4, 0, 4), Vec3(-4, 0, 1), Vec3(4, 0, 1), Vec3(4, 0, 4), Vec3(-4, 0, 4)}) {
        ASSERT_TRUE(Reaches(station, 6.0f));
    }
    EXPECT_EQ(Active(), "Patrol");
    EXPECT_NEAR(body->GetComponent<Animator>()->GetFloat("Speed"), Length(controller->GetVelocity()), 0.8f);

    SpawnQuarry(Front);
    ASSERT_TRUE(Enters("Fight"));
    ASSERT_TRUE(Reaches(MiddleCover));
    EXPECT_FALSE(CoverIsFree());
    ASSERT_TRUE(Reloads());
    ASSERT_TRUE(LandsHits(4));
    EXPECT_EQ(lastSender, &body->GetTransform());
    // From the cover at z = -2.5 the quarry at z = -8 lies straight along the negative z axis.
    EXPECT_LT(Angle(body->GetTransform().Forward(), Axis::Back), 5.0f);

    // The quarry is only hidden, not destroyed, so it can be moved later on.
    quarry->SetActive(false);
    // At z = -5 he is between his cover at -2.5 and the place where he last saw the quarry at -8,
    // so he is still on the move when his heading is compared.
    ASSERT_TRUE(RunUntil([&] { return Position().z < -5.0f; }));
    EXPECT_LT(Angle(body->GetTransform().Forward(), controller->GetVelocity()), 25.0f) << "it looks where it goes";
    ASSERT_TRUE(Reaches(Front));
    EXPECT_EQ(Active(), "Fight");
    // He gives up the cover when he leaves it to search, not only when the fight ends.
    EXPECT_TRUE(CoverIsFree());
    quarry->GetTransform().SetPosition({0, 0, -29}); // Any nearer, and the patrol would take up the fight again.
    ASSERT_TRUE(Enters("Patrol"));
    EXPECT_TRUE(Reaches({-4, 0, 4}));
}

TEST_F(TrooperTest, ShotDownHeDropsHisGunAndLaterFightsOn) {
    SpawnQuarry(Front);
    ASSERT_TRUE(LandsHits(1));
    // The gun is looked up before the fall, because the path through the mount need not lead to it
    // once it is dropped.
    const Ref<Transform> gun = Find("Mount/Gun")->GetTransform();
    Hurt(500);
    ASSERT_TRUE(Enters("Down", 0.1f));
    // Hits from before the fall are discarded, so the list shows whether he shoots while he is
    // down.
    hits.clear();
    Run(4.0f);
    EXPECT_LT(Find("Head")->GetTransform().Position().y, 0.8f);
    EXPECT_THAT(gun->Position().y, testing::FloatNear(0.1f, 0.2f));
    EXPECT_THAT(hits, testing::IsEmpty());

    ASSERT_TRUE(Enters("Fight"));
    EXPECT_GT(Find("Head")->GetTransform().Position().y, 1.2f);
    // He must hold the same gun again, back under its mount and without an offset left over from
    // the fall.
    EXPECT_EQ(gun->Parent(), &Find("Mount")->GetTransform());
    EXPECT_THAT(gun->LocalPosition(), IsNear(Vec3(), 0.001f));
    EXPECT_TRUE(LandsHits(4));
}

// A claimed point has to be released even when its holder vanishes without leaving the fight
// first.
TEST_F(TrooperTest, HandsHisCoverBackWhenDestroyed) {
    SpawnQuarry(Front);
    ASSERT_TRUE(Reaches(MiddleCover));
    Destroy(body);
    Run(0.5f);
    EXPECT_TRUE(CoverIsFree());
}

enum class Upset { TargetDestroyed, Reactivated };
// Waiting and Searching both follow the loss of the target in cover and differ only in the time
// that has passed since.
enum class Moment { Patrolling, RunningToCover, Shooting, Reloading, Waiting, Searching };

class UpsetTrooperTest : public TrooperTest, public testing::WithParamInterface<std::tuple<Moment, Upset>> {
protected:
    // Brings the fight to the given moment and tells whether it got there. The quarry always
    // exists afterwards, though for some moments it is inactive.
    bool PlayUpTo(Moment moment) {
        SpawnQuarry(Front);
        // An active quarry would draw him away from his patrol.
        quarry->SetActive(moment != Moment::Patrolling);
        switch (moment) {
        // This is halfway between the stations at z = 4 and z = 1, so he is caught while walking.
        case Moment::Patrolling: return Reaches({-4, 0, 2.5f});
        // The point is claimed as he sets out, so an occupied cover means that he is on his way.
        case Moment::RunningToCover: return RunUntil([&] { return !CoverIsFree(); });
        case Moment::Shooting: return LandsHits(2);
        case Moment::Reloading: return Reloads();
        case Moment::Waiting:
        case Moment::Searching:
            const bool covered = Reaches(MiddleCover);
            quarry->SetActive(false);
            // After 1 s he still waits in cover, and after 3.5 s he has begun to search; the
            // behaviour is "Fight" in both cases.
            Run(moment == Moment::Waiting ? 1.0f : 3.5f);
            return covered && Active() == "Fight";
        }
        return false;
    }
};

TEST_P(UpsetTrooperTest, StillFightsAndReturns) {
    const auto [moment, upset] = GetParam();
    ASSERT_TRUE(PlayUpTo(moment));
    if (upset == Upset::TargetDestroyed) {
        Destroy(quarry);
        // He must be back on his patrol before the next quarry appears, which makes the second
        // fight start afresh.
        ASSERT_TRUE(Reaches({-4, 0, 4}, 40.0f));
        SpawnQuarry(Front);
    } else {
        Reactivate();
        // In the patrolling, waiting and searching cases the quarry is still inactive at this
        // point.
        quarry->SetActive(true);
    }
    // So many hits need a reload on the way, which shows that the ammunition survived the upset as
    // well.
    ASSERT_TRUE(LandsHits(20, 40.0f)) << "more than a magazine";
    EXPECT_THAT(Position(), IsNear(MiddleCover, 0.45f));
    Destroy(quarry);
    EXPECT_TRUE(Enters("Patrol"));
}

// Six moments with two upsets each make 12 cases.
INSTANTIATE_TEST_SUITE_P(Always, UpsetTrooperTest,
                         testing::Combine(testing::Values(Moment::Patrolling, Moment::RunningToCover, Moment::Shooting,
                                                          Moment::Reloading, Moment::Waiting, Moment::Searching),
                                          testing::Values(Upset::TargetDestroyed, Upset::Reactivated)));

/// Closes in for blows, and runs away once it is hurt.
class BrawlerTest : public AgentTest {
protected:
    // The behaviours form a loop: Start leads to Chase within 10 m, Chase to Brawl on arrival, and
    // Brawl back to Chase beyond 2 m. A hit that leaves less than 50 health leads to Flee, which
    // ends in Start. Start asks for more than 50 health, so a hurt brawler stays there instead of
    // chasing again.
    BrawlerTest() {
        SpawnAgent(R"(
            "Start": { "$type": "AIIdleBehaviour", "transitions": [{ "targetBehaviour": "Chase", "conditions": [
                { "$type": "DistanceTargetCondition", "comparison": "Less", "distance": 10 },
                { "$type": "HealthCompareCondition", "comparison": "Greater", "value": 50 }] }] },
            "Chase": { "$type": "AIFollowBehaviour", "fieldOfView": "@.", "targetBehaviour": "Start", "transitions": [
                { "targetBehaviour": "Brawl", "conditions": [{ "$type": "OnDestinationReachCondition" }] }] },
            "Brawl": { "$type": "AIMeleeCombatBehaviour", "fieldOfView": "@.", "attackState": "Sequental",
                "attackStateProperties": [
                    { "time": 1, "damageTime": 0.4, "damageAmount": 5 }, { "time": 1, "damageTime": 0.4, "damageAmount": 7 }],
                "transitions": [
                    { "targetBehaviour": "Chase", "conditions": [
                        { "$type": "DistanceTargetCondition", "comparison": "Greater", "distance": 2 }] },
                    { "targetBehaviour": "Flee", "conditions": [{ "$type": "OnTakeDamageCondition" },
                        { "$type": "HealthCompareCondition", "comparison": "Less", "value": 50 }] }] },
            "Flee": { "$type": "AIRunAwayVisionBehaviour", "fieldOfView": "@.", "minDistance": 20, "targetBehaviour": "Start" })",
                   R"("NavigationAgent": { "stoppingDistance": 1 })");
        SpawnQuarry({0, 0, 8});
    }

    // The navigation agent is held still for a blow, so this is true before the damage lands.
    bool WindsUp() {
        return RunUntil([&] { return controller->GetNavMeshAgent()->IsStopped(); });
    }
};

TEST_F(BrawlerTest, ClosesInStrikesAndRunsAwayInMidBlow) {
    ASSERT_TRUE(LandsHits(1));
    // The second attack takes 7 from 10000, and then the sequence wraps round to the first, which
    // takes 5 and leaves 9988.
    EXPECT_EQ(quarry->GetComponent<Health>()->GetHealth(), 9993.0f) << "a sequence begins with the second attack";
    ASSERT_TRUE(LandsHits(1));
    EXPECT_EQ(quarry->GetComponent<Health>()->GetHealth(), 9988.0f);
    // Both attacks last 1 s and land after 0.4 s, so the blows fall at 0.4 s and 1.4 s.
    EXPECT_NEAR(hits[1] - hits[0], 1.0f, 0.06f);
    EXPECT_EQ(lastSender, &body->GetTransform());

    Hurt(60);
    ASSERT_TRUE(Enters("Flee", 0.1f));
    ASSERT_TRUE(Enters("Start"));
    // The quarry stands at z = 8, so a flight from it leads to negative z.
    EXPECT_LT(Position().z, -3.0f);
    // The blow that was under way when he fled must not land.
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(BrawlerTest, SurvivesReactivationAtEveryStage) {
    Run(0.8f);
    ASSERT_EQ(Active(), "Chase");
    Reactivate();
    ASSERT_TRUE(WindsUp());
    // This falls between the start of a blow and its damage; the next two hits show that he can
    // still strike.
    Reactivate();
    ASSERT_TRUE(LandsHits(2));
    Hurt(60);
    Run(0.5f);
    ASSERT_EQ(Active(), "Flee");
    Reactivate();
    EXPECT_TRUE(Enters("Start"));
}

TEST_F(BrawlerTest, SurvivesLosingItsTargetAtEveryStage) {
    Run(0.8f);
    Destroy(quarry);
    ASSERT_TRUE(Enters("Start"));

    SpawnQuarry({5, 0, 8});
    ASSERT_TRUE(WindsUp());
    Destroy(quarry);
    // An attack lasts 1 s, so by now a blow at the lost target would have landed, and the agent
    // must be free to move again.
    Run(1.2f);
    EXPECT_THAT(hits, testing::IsEmpty());
    EXPECT_FALSE(controller->GetNavMeshAgent()->IsStopped());

    SpawnQuarry({-3, 0, 8});
    ASSERT_TRUE(LandsHits(1));
    Hurt(60);
    ASSERT_TRUE(Enters("Flee"));
    Destroy(quarry);
    // With nobody left to run from, the flight ends at once instead of at its distance of 20 m.
    EXPECT_TRUE(Enters("Start", 0.3f));
}

using UnarmedTest = AgentTest;

// With no attack to make, the behaviour must neither strike nor halt the agent, but it still turns
// to the quarry 1 m to its right.
TEST_F(UnarmedTest, WithoutAttacksItOnlyFacesATargetInReach) {
    SpawnQuarry({1, 0, 0});
    SpawnAgent(R"("Start": { "$type": "AIMeleeCombatBehaviour", "fieldOfView": "@.", "attackState": "Sequental" })");
    Run(1.0f);
    EXPECT_THAT(hits, testing::IsEmpty());
    EXPECT_FALSE(controller->GetNavMeshAgent()->IsStopped());
    EXPECT_LT(Angle(body->GetTransform().Forward(), Axis::Right), 5.0f);
}

class GunnerTest : public AgentTest {
protected:
    // The settings are JSON members added to the shooting behaviour. There is no spread, so shots
    // go where they are aimed, and "Other" is an idle behaviour to switch to.
    void SpawnGunner(std::string_view settings) {
        SpawnAgent(fmt::format(R"("Other": {{ "$type": "AIIdleBehaviour" }},
            "Start": {{ "$type": "AIRayShooingBehaviour", "fieldOfView": "@.", "firePoint": "@Muzzle", "cullingLayer": "Player",
                       "spreadMultiplier": 0, "bullet": {{ "$type": "BulletItem", "damage": 1 }}, {} }})",
                               settings));
    }
};

TEST_F(GunnerTest, BurstsCarryOverAReloadAndWithoutCoverItStandsBeforeTheTarget) {
    SpawnQuarry({4, 0, -8});
    SpawnGunner(R"("rpm": 600, "queue": 3, "queueDelay": 1, "bulletCount": 4, "reloadTime": 2)");
    ASSERT_TRUE(LandsHits(7));
    // At 600 rounds a minute shots are 0.1 s apart. Three shots are followed by a pause of 1 s,
    // and the fourth empties the magazine. The fifth comes after the reload of 2 s and the usual
    // 0.1 s, and since the burst goes on, the next pause follows the sixth.
    const std::array gaps{0.1f, 0.1f, 1.0f, 2.1f, 0.1f, 1.0f};
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR(hits[i + 1] - hits[i], gaps[i], 0.04f) << i;
    }
    // It stands 2 m from the quarry at z = -8.
    EXPECT_THAT(Position(), IsNear(Vec3(4, 0, -6), 0.1f));
}

TEST_F(GunnerTest, ARateOfZeroFiresOnce) {
    SpawnQuarry({0, 0, -8});
    SpawnGunner(R"("rpm": 0, "coverMapInitialization": "ByName")");
    Run(3.0f);
    // A rate of zero gives no interval to divide by, and must mean a single shot, not a stream of
    // them.
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(GunnerTest, SearchesWhereItStandsAndFightsAgainAfterAVainSearch) {
    SpawnGunner(R"("delayTime": 1, "searchSteps": 1, "searchStepRadius": 0.1)");
    // Away from the origin, a search that wrongly centred on the origin would show in the
    // position.
    controller->GetNavMeshAgent()->Warp({9, 0, 9});
    Run(2.6f);
    EXPECT_THAT(Position(), IsNear(Vec3(9, 0, 9), 0.4f));
    SpawnQuarry({9, 0, 2});
    EXPECT_TRUE(LandsHits(3, 2.0f));
}

TEST_F(GunnerTest, GivesUpAPlaceThatItCannotReach) {
    // The box is 3 m high and its top lies at a height of 3, just where the quarry stands. It
    // hangs below the yard, which carries the navigation surface.
    Spawn(R"({ "position": [0, 1.5, 9], "components": { "BoxCollider": { "size": [8, 3, 8] } } })")
        ->GetTransform()
        .SetParent(yard->GetTransform());
    SpawnQuarry({0, 3, 9});
    SpawnGunner(R"("delayTime": 0.5, "searchStepRadius": 0.5, "targetBehaviour": "Other")");
    Run(0.5f);
    // This makes sure that the path really ends short of the quarry, or the rest would prove
    // nothing.
    ASSERT_EQ(controller->GetNavMeshAgent()->GetPathStatus(), PathStatus::Partial);
    Destroy(quarry);
    EXPECT_TRUE(Enters("Other"));
}

TEST_F(GunnerTest, TheSearchEndsWithTheBehaviour) {
    SpawnGunner(R"("delayTime": 0.5, "searchSteps": 0, "targetBehaviour": "Start")");
    Run(0.2f);
    // The switch comes 0.2 s into a delay of 0.5 s. A search that outlived its behaviour would
    // then go on to "Start" within the next second.
    controller->SwitchBehaviour("Other");
    Run(1.0f);
    EXPECT_EQ(Active(), "Other");
}

TEST_F(GunnerTest, ABulletFliesInItsNameAtATargetWithoutACollider) {
    WriteAsset("Slug", R"({ "components": { "SphereCollider": { "radius": 0.05 },
        "RigidBody": { "mass": 0.05, "useGravity": false },
        "PhysicsBullet": { "bulletItem": { "$type": "BulletItem", "damage": 3 } } } })");
    SpawnQuarry({0, 0, 6});
    // The mark has a transform but no collider. It sits 1 m up, level with the muzzle, so the
    // bullet, which has no gravity, flies straight at it and hits the quarry's box.
    CreateObject("Mark", quarry->GetTransform())->GetTransform().SetLocalPosition(Axis::Up);
    Find("Mark")->SetTag("Mark");
    // The agent has two fields of view, so the behaviour names the one that it uses.
    SpawnAgent(
        R"("Start": { "$type": "AIPhysicsShootingBehaviour", "fieldOfView": "@.:FixedFieldOfView",
                             "firePoint": "@Muzzle", "bullet": "Slug", "impulseAmplifier": 0.5 })",
        R"("FixedFieldOfView": { "targetInitialization": "ByTag", "targetTag": "Mark", "obstacleLayer": "Walls" })");
    ASSERT_TRUE(LandsHits(1, 0.5f));
    // The damage is credited to the agent that fired, not to the bullet that touched the quarry.
    EXPECT_EQ(lastSender, &body->GetTransform());
}

} // namespace
