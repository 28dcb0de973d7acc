/*
 * Checks the state machine and the parts that it works with: transitions, conditions, patrols,
 * vision, cover and body animation. The first tests use behaviours that write their switches into
 * a shared trace, so a single string shows both which behaviours ran and in what order they were
 * left and entered. The later ones place targets or cover points at chosen angles and distances,
 * and compare what is found with what the geometry allows.
 */
#include "AgentTest.h"
#include "ai/body/AICharacterHealth.h"
#include "ai/body/AIWeaponIK.h"
#include "ai/conditions/DelayCondition.h"
#include "ai/conditions/DistanceConditions.h"
#include "ai/places/CoverMap.h"
#include "ai/places/WaitForReach.h"
#include "ai/vision/ViewCones.h"
#include "engine/animation/Animator.h"

using namespace engine;
using namespace TarnwickFPSRuntime;
using namespace TarnwickFPSRuntime::AIModules;

namespace {

// All traced behaviours write here, so a test with several agents has to clear it between them.
RunLong<std::string> switchTrace;

/// Traces "+a" when it is enabled and "-a" when it is disabled.
class TracedBehaviour final : public Behaviour::AIBehaviour {
public:
    static void Describe(TypeBuilder<TracedBehaviour>& type) {
        // The base brings the described fields of every behaviour, such as the transitions, so the
        // JSON can set them beside the id.
        type.Base<AIBehaviour>().Field("id", &TracedBehaviour::id);
    }

private:
    void OnEnable() override { *switchTrace += '+' + id; }
    void Update() override {}
    void OnDisable() override { *switchTrace += '-' + id; }

    std::string id;
};

struct MortalAgentHealth final : AICharacterHealth {
    // Takes exactly the health that is left and then reports the death itself, so that a test gets
    // both in one call.
    void Die() {
        TakeDamage(GetHealth(), {});
        OnDead();
    }
};

class StateMachineTest : public AgentTest {
protected:
    // The type has to be registered before any JSON that names it is spawned.
    StateMachineTest() { RegisterTypes<TracedBehaviour>(); }

    /// Starts in "a", which has these transitions to "B" and "C".
    void SpawnWith(std::string_view transitions) {
        SpawnAgent(fmt::format(R"("Start": {{ "$type": "TracedBehaviour", "id": "a", "transitions": [{}] }},
            "B": {{ "$type": "TracedBehaviour", "id": "b" }}, "C": {{ "$type": "TracedBehaviour", "id": "c" }})",
                               transitions));
    }
    void SpawnWithCondition(std::string_view condition) {
        SpawnWith(fmt::format(R"({{ "targetBehaviour": "B", "conditions": [{}] }})", condition));
    }
};

TEST_F(StateMachineTest, TakesEveryCompleteTransitionInTurn) {
    // In turn: a second transition is still taken after the first has switched; a muted one is
    // skipped and an unknown target changes nothing; a behaviour may restart itself; a muted
    // condition does not hold its transition back; and a delay that has not passed does.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "targetBehaviour": "B" }, { "targetBehaviour": "C" })", "+a-a+b-b+c"},
        {R"({ "targetBehaviour": "B", "mute": true }, { "targetBehaviour": "Nobody" })", "+a"},
        {R"({ "targetBehaviour": "Start" })", "+a-a+a"},
        {R"({ "targetBehaviour": "B", "conditions": [{ "$type": "DelayCondition", "delay": 9, "mute": true }] })",
         "+a-a+b"},
        {R"({ "targetBehaviour": "B" },
            { "targetBehaviour": "C", "conditions": [{ "$type": "DelayCondition", "delay": 1 }] })",
         "+a-a+b"},
    };
    Run(2.0f); // Longer than the last case's delay, which must count from its behaviour's start.
    for (const auto& [transitions, expected] : cases) {
        // Cleared before the spawn, because "+a" is written as soon as the agent starts. This also
        // drops what the previous agent wrote when it was deactivated.
        switchTrace->clear();
        SpawnWith(transitions);
        // One frame must be enough for the whole chain of switches.
        Step();
        EXPECT_EQ(*switchTrace, expected) << transitions;
        body->SetActive(false);
    }
}

TEST_F(StateMachineTest, RejectsAClassOfTheWrongKind) {
    // Both names are registered types, but a condition cannot serve as a behaviour, nor a
    // behaviour as a condition.
    EXPECT_THROW(SpawnAgent(R"("Start": { "$type": "DelayCondition" })"), DataError);
    EXPECT_THROW(SpawnWithCondition(R"({ "$type": "AIIdleBehaviour" })"), DataError);
}

TEST_F(StateMachineTest, WithoutItsStartBehaviourItWaitsForASwitch) {
    SpawnAgent(R"("B": { "$type": "TracedBehaviour", "id": "b" })");
    Step();
    // Sleeping and waking must cope with having no active behaviour; the trace then holds the
    // later switch alone.
    controller->Sleep(true);
    controller->Sleep(false);
    controller->SwitchBehaviour("B");
    EXPECT_EQ(*switchTrace, "+b");
}

TEST_F(StateMachineTest, SleepsOnDeathAndWakesOnRevival) {
    SpawnWithCondition(R"({ "$type": "DelayCondition", "delay": 1 })");
    const auto health = body->AddComponent<MortalAgentHealth>();
    Step();
    // The destination is set before the death, so the agent would walk off if sleep did not hold
    // it.
    controller->SetDestination({0, 0, 20});
    health->Die();
    // This is twice the delay, so a condition still evaluated during sleep would have led to "B".
    Run(2.0f);
    EXPECT_EQ(*switchTrace, "+a-a");
    EXPECT_THAT(Position(), IsNear(Vec3(), 0.01f));

    health->ApplyHealth(10);
    // The delay starts again on waking: after 0.9 s it has not passed, and the 0.2 s allowed below
    // take it beyond 1 s. The old destination is still in force, as the distance covered shows.
    Run(0.9f);
    EXPECT_EQ(*switchTrace, "+a-a+a");
    EXPECT_GT(Position().z, 1.0f);
    EXPECT_TRUE(Enters("B", 0.2f));
}

TEST_F(StateMachineTest, ListensToItsEyesOnceAndNoLongerThanItLives) {
    SpawnAgent(R"("Start": { "$type": "AIRunAwayVisionBehaviour", "fieldOfView": "@.", "transitions": [
        { "targetBehaviour": "Start", "conditions": [{ "$type": "DistanceTargetCondition" }] }] })");
    Step();
    const auto eyes = body->GetComponent<Vision::FieldOfView>();
    const auto listeners = [&] {
        return eyes->OnTargetBecomeVisible.HandlerCount() + eyes->OnTargetsBecomeInvisible.HandlerCount();
    };
    // Waking an agent that is already awake must not subscribe a second time.
    controller->Sleep(false);
    EXPECT_EQ(listeners(), 2u);
    // Only the controller is destroyed. The eyes live on, so a handler left behind would still be
    // counted.
    Destroy(controller);
    Step();
    EXPECT_EQ(listeners(), 0u);
}

TEST_F(StateMachineTest, AHitCountsForOneFrameEvenAcrossADeactivation) {
    SpawnWithCondition(R"({ "$type": "OnTakeDamageIntCondition", "value": 50 })");
    Step();
    Hurt(1);
    // The first hit is still pending when the agent goes inactive, and the second arrives while it
    // is. Neither may count after the return.
    body->SetActive(false);
    Hurt(1);
    body->SetActive(true);
    Step();
    EXPECT_EQ(Active(), "Start");
    Hurt(1);
    Step();
    EXPECT_EQ(Active(), "B");
    // Back in "Start", the hit that caused the switch must be used up, or the condition would hold
    // again.
    controller->SwitchBehaviour("Start");
    Step();
    EXPECT_EQ(Active(), "Start");
}

TEST_F(StateMachineTest, TheTagSearchOutlastsADeactivationAndAFindThatDies) {
    // No object has the tag yet when the condition starts, so it has to keep looking.
    SpawnWithCondition(
        R"({ "$type": "DistanceTransformCondition", "targetTag": "Player", "comparison": "Less", "distance": 5 })");
    Step();
    Reactivate();
    SpawnQuarry({0, 0, 3});
    Run(0.5f);
    Destroy(quarry);
    Run(1.0f);
    // The new quarry stands at 6 m, beyond the limit of 5 m, so nothing may happen until it is
    // moved to 4 m.
    SpawnQuarry({0, 0, 6});
    Run(2.0f);
    EXPECT_EQ(Active(), "Start");
    quarry->GetTransform().SetPosition({0, 0, 4});
    // The short timeout leaves no room for a long new search, so the condition must have found the
    // second quarry by now.
    EXPECT_TRUE(Enters("B", 0.1f));

    Ref<Behaviour::AIBehaviour> start;
    ASSERT_TRUE(controller->TryGetBehaviour("Start", start));
    // The lookup by type finds the condition that the transition has and comes back empty for one
    // that it lacks.
    EXPECT_TRUE(start->GetTransition(0).FindCondition<Conditions::DistanceTransformCondition>());
    EXPECT_FALSE(start->GetTransition(0).FindConditions<Conditions::DelayCondition>());
}

TEST_F(StateMachineTest, AFinitePatrolPassesOverALostPointAndEnds) {
    // The middle entry is null, so the patrol has to go from A straight on to C, where it ends.
    Spawn(R"({ "name": "Round", "components": { "WayPointMap": { "wayPoints": ["@A", null, "@C"] } },
        "children": [{ "name": "A", "position": [3, 0, 0] }, { "name": "C", "position": [3, 0, 3] }] })");
    Spawn(R"({ "name": "Blank", "components": { "WayPointMap": {} } })");
    // A map without points and a name without a map must both end the patrol at once, with the
    // agent still at the origin.
    for (const std::string_view map : {"Blank", "Nowhere", "Round"}) {
        SpawnAgent(fmt::format(R"("Idle": {{ "$type": "AIIdleBehaviour" }},
            "Start": {{ "$type": "AIPatrolBehaviour", "patrolType": "Finite", "loadMap": "Automatically", "mapName": "{}" }})",
                               map));
        ASSERT_TRUE(Enters("Idle")) << map;
        EXPECT_THAT(Position(), IsNear(map == "Round" ? Vec3(3, 0, 3) : Vec3(), 0.13f));
        body->SetActive(false);
    }
}

TEST_F(StateMachineTest, AWaitForReachEndsOnArrival) {
    // The traced behaviour has no transitions and gives no orders, so the destination set here
    // stays in force.
    SpawnWith("");
    controller->SetDestination({0, 0, 4});
    WaitForReach wait(controller->GetNavMeshAgent());
    ASSERT_TRUE(RunUntil([&] { return !wait.KeepWaiting(); }));
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 4), 0.05f));
}

using PerceptionTest = WorldTest;

TEST_F(PerceptionTest, AFixedViewSeesFarButNotAsideOrThroughWalls) {
    // A view of 90 degrees reaches 45 to each side. Near lies about 27 degrees off and is seen,
    // while Aside at about 46 degrees just misses. Hidden is within the angle too, but the wall
    // stands halfway to it. The eye starts disabled, so the handlers are in place before its first
    // look.
    Spawn(R"({ "components": { "FixedFieldOfView": { "enabled": false, "viewAngle": 90,
            "targets": ["@Middle", "@Far", "@Near", "@Aside", "@Hidden"] } }, "name": "Eye", "children": [
        { "name": "Middle", "position": [0, 0, 9] }, { "name": "Far", "position": [0, 0, 50] },
        { "name": "Near", "position": [-1, 0, 2] }, { "name": "Aside", "position": [-3.1, 0, 3] },
        { "name": "Hidden", "position": [4, 0, 8] },
        { "name": "Wall", "position": [2, 0, 4], "components": { "BoxCollider": {} } }] })");
    const auto eye = Get<Vision::FixedFieldOfView>("Eye");
    int sightings = 0;
    int losses = 0;
    eye->OnTargetBecomeVisible.Add(eye.Get(), [&] { ++sightings; });
    eye->OnTargetsBecomeInvisible.Add(eye.Get(), [&] { ++losses; });
    eye->SetEnabled(true);
    EXPECT_EQ(eye->GetVisibleTargets().size(), 3u);
    // The first target follows the order of the list, not the distance, so Middle comes before
    // Near.
    EXPECT_EQ(eye->GetFirstTarget()->Name(), "Middle");
    EXPECT_EQ(eye->GetNearestTarget()->Name(), "Near");
    EXPECT_EQ(eye->GetDistantTarget()->Name(), "Far");

    Destroy(Find("Middle"));
    Step();
    EXPECT_EQ(eye->GetFirstTarget()->Name(), "Far");
    Run(0.3f);
    // Only three targets were ever in view, so five sightings mean that the event is raised again
    // for targets already seen.
    EXPECT_EQ(sightings, 5);
    eye->SetViewAngle(0);
    Run(1.0f);
    // Two targets vanish together when the angle closes, yet the loss is reported once, and not
    // again on later looks. Losing Middle alone did not count either.
    EXPECT_EQ(losses, 1);
}

TEST_F(PerceptionTest, AProceduralViewListsACrowdUnlessItHidesItself) {
    // The spheres stand in one line from z = 0.5 to z = 19.5, each behind the one before.
    for (int i = 0; i < 20; ++i) {
        Spawn(R"({ "components": { "SphereCollider": { "radius": 0.1 } } })")
            ->GetTransform()
            .SetPosition({0, 0, i + 0.5f});
    }
    const auto eye = CreateObject("Eye")->AddComponent<Vision::ProceduralFieldOfView>();
    EXPECT_FALSE(eye->GetFirstTarget());
    // With the default obstacle layer the eye sees no target; without obstacles the same spheres
    // come into view.
    eye->SetObstacleLayer({});
    Run(0.3f);
    EXPECT_EQ(eye->GetVisibleTargets().size(), 10u);
}

TEST_F(PerceptionTest, CoverMustBeFreeAndFaceTheThreat) {
    // The threat is at z = 5. Averted is turned 46 degrees away from it and is refused, while Edge
    // sees it at exactly 45 degrees and is accepted. The null point has to be passed over.
    const auto map =
        Spawn(R"({ "components": { "CoverMap": { "coverPoints": [{ "point": null }, { "point": "@Averted" },
            { "point": "@Edge" }, { "point": "@Near" }, { "point": "@Far" }] } }, "children": [
        { "name": "Threat", "position": [0, 0, 5] }, { "name": "Averted", "rotation": [0, 46, 0] },
        { "name": "Edge", "position": [5, 0, 0] }, { "name": "Near", "position": [0, 0, 1] },
        { "name": "Far", "position": [0, 0, -9] }] })")
            ->GetComponent<CoverSystem::CoverMap>();
    const Transform& self = map->GetTransform();
    const Transform& threat = Find("Threat")->GetTransform();
    Ref<CoverSystem::CoverPoint> point;
    // Runs one of the map's searches through a member pointer and occupies what it finds, so each
    // call leaves fewer points for the next. A failed search gives a string without a name.
    const auto take = [&](auto search) {
        if (!(*map.*search)(self, threat, point)) {
            return std::string();
        }
        point->IsOccupied(true);
        return point->GetPoint()->Name();
    };
    EXPECT_EQ(take(&CoverSystem::CoverMap::TryGetNearestPoint), "Near");
    EXPECT_TRUE(map->ReleasePoint(point->GetPoint()));
    // The point is free already, so a second release reports that there was nothing to do.
    EXPECT_FALSE(map->ReleasePoint(point->GetPoint()));
    EXPECT_EQ(take(&CoverSystem::CoverMap::TryGetDistantPoint), "Far");
    // Averted comes earlier in the list but does not face the threat, so Edge is first. With Edge
    // taken Near follows, as it was released above, and then no point is left.
    EXPECT_EQ(take(&CoverSystem::CoverMap::TryGetFirstAvailablePoint), "Edge");
    EXPECT_EQ(take(&CoverSystem::CoverMap::TryGetFirstAvailablePoint), "Near");
    EXPECT_EQ(take(&CoverSystem::CoverMap::TryGetNearestPoint), "");
}

using AgentBodyTest = AgentTest;

TEST_F(AgentBodyTest, EachDriverKeepsTheBodyWithTheAgentAndFeedsItsSpeed) {
    for (const char* driver : {"AgentAnimation", "AnimatorSystem1D", "NavMeshAnimatorSystem2D"}) {
        Adopt(Spawn(fmt::format(R"({{ "$extends": "Range/Soldier/Figure", "components": {{
            "Animator": {{ "controller": "Range/Soldier/Controller" }}, "NavigationAgent": {{ "speed": 2 }},
            "NavMeshAIController": {{}}, "{}": {{}} }} }})",
                                driver)));
        controller->SetDestination({0, 0, 8});
        // At a speed of 2 the agent covers about 6 of the 8 m in this time, so it is still walking
        // when its speed and position are compared.
        Run(3.0f);
        EXPECT_EQ(Active(), "Idle");
        EXPECT_NEAR(body->GetComponent<Animator>()->GetFloat("Speed"), 2.0f, 0.5f) << driver;
        // The animated body and the navigation agent must not drift apart, whichever driver moves
        // them.
        EXPECT_THAT(Position(), IsNear(Flattened(controller->GetNavMeshAgent()->NextPosition()), 0.5f)) << driver;
        EXPECT_TRUE(Reaches({0, 0, 8}, 3.0f)) << driver;
        body->SetActive(false);
    }
}

TEST_F(AgentBodyTest, TheHandsHoldTheWeaponThatIsShown) {
    const auto weapons = Spawn(R"({ "$extends": "Range/Trooper" })")->GetComponent<SystemModules::AIWeaponIK>();
    const auto gap = [&] {
        return Distance(Find("RightHand")->GetTransform().Position(), Find("Right Grip")->GetTransform().Position());
    };
    // An unknown name must leave the selected weapon as it is.
    weapons->ShowWeapon("Unknown");
    Run(2.0f);
    EXPECT_EQ(weapons->GetSelectedWeapon(), "Carbine");
    // The grip belongs to the gun, so the gap closes only if the hand is really brought to the
    // weapon.
    EXPECT_LT(gap(), 0.01f);
    weapons->HideWeapon("Carbine");
    EXPECT_FALSE(Find("Gun")->IsActiveSelf());
    EXPECT_EQ(weapons->GetSelectedWeapon(), "");
}

} // namespace
