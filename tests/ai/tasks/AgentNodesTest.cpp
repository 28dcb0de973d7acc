/*
 * Checks the agent tasks of the behaviour tree one at a time. Give builds an agent whose runner is
 * disabled, so its tree advances only when a test calls Tick, or Finish and CountSuccesses, which
 * tick once a frame. Tasks read their target from "Local/it" and write results to "Local/spot" and
 * "Local/health", which the tests read back. The members target, agent and tree always describe
 * the latest set-up, so a new target has to be assigned before Give copies it into the tree.
 */
#include "ai/tree/BehaviourTreeRunner.h"
#include "characters/health/ObjectHealth.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::AIModules;
using namespace TarnwickFPSRuntime::AIModules::BehaviourTree;
using TarnwickFPSRuntime::SystemModules::ObjectHealth;

namespace {

// Equals the value that Give declares for "spot", where the single 7 fills all three components.
// Finding it again shows that a task wrote nothing.
constexpr Vec3 Untouched{7, 7, 7};

/// An agent at the origin whose tree is one task, ticked by hand, and a target 5 m ahead that "Local/it" holds.
class AgentNodesTest : public WorldTest {
protected:
    AgentNodesTest() { target = SpawnTarget({0, 0, 5}); }

    // The collider's centre lies 1 m above the transform. That is the height of FIRE POINT, and
    // the reason why LookIK is expected to look slightly upwards.
    Ref<Transform> SpawnTarget(Vec3 place) {
        Transform& spawned = Spawn(R"({ "tag": "Player", "layer": "Player", "components": {
            "SphereCollider": { "center": [0, 1, 0] }, "ObjectHealth": {} } })")
                                 ->GetTransform();
        spawned.SetPosition(place);
        return spawned;
    }
    Ref<SceneObject> SpawnWall(Vec3 place) {
        const auto wall = Spawn(R"({ "layer": "Walls", "components": { "BoxCollider": { "size": [2, 4, 1] } } })");
        wall->GetTransform().SetPosition(place);
        return wall;
    }
    // Replaces agent and tree, so references taken from the earlier ones must not be used
    // afterwards. The type is given without its "Node" ending, and the settings are pasted in as
    // JSON members. ATTACK POINT at (0, 1, 5) coincides with the collider centre of the default
    // target, which puts that target within a strike's reach.
    void Give(std::string_view type, std::string_view settings) {
        if (agent) {
            agent->SetActive(false);
        }
        agent = Spawn(fmt::format(R"({{
            "components": {{ "ObjectHealth": {{}}, "Animator": {{ "controller": {{ "parameters": {{ "IsCrouched": false }} }} }},
                "BehaviourTreeRunner": {{ "enabled": false, "sharedBehaviourTree": {{
                "variables": {{ "it": {{ "$type": "TransformVariable" }}, "health": {{ "$type": "FloatVariable" }},
                                "spot": {{ "$type": "Vector3Variable", "value": 7 }} }},
                "rootNode": {{ "$type": "RootNode", "child": {{ "$type": "{}Node", {} }} }} }} }} }},
            "children": [{{ "name": "FIRE POINT", "position": [0, 1, 0] }}, {{ "name": "Look Hinge" }},
                         {{ "name": "ATTACK POINT", "position": [0, 1, 5] }}] }})",
                                  type, settings));
        tree = agent->GetComponent<BehaviourTreeRunner>()->GetBehaviourTree();
        // The variable is filled only here. A test that assigns another target must do so before
        // it calls Give.
        Variable<TransformVariable>("it").SetValue(target);
    }

    template <class T>
    T& Variable(const std::string& key) const {
        // The result is dereferenced at once, so the key and type must match one of the variables
        // declared in Give.
        return *tree->GetVariable<T>("Local/" + key);
    }
    Vec3 Spot() const { return Variable<Vector3Variable>("spot"); }
    float TargetHealth() const { return target->GetComponent<ObjectHealth>()->GetHealth(); }
    State Tick() const { return tree->Update(); }
    /// Ticks once a frame until the task ends, for ten seconds at most.
    State Finish() {
        // When time runs out the result is still Running, so a caller that expects an end fails on
        // its own comparison.
        State result = State::Running;
        std::ignore = RunUntil([&] { return (result = Tick()) != State::Running; });
        return result;
    }
    int CountSuccesses(float seconds) {
        int count = 0;
        // The comma operator makes the predicate false whatever the tick returns, so RunUntil uses
        // up the whole time. The comparison adds 1 for a success and 0 otherwise.
        std::ignore = RunUntil([&] { return count += Tick() == State::Success, false; }, seconds);
        return count;
    }

    Ref<Transform> target;
    Ref<SceneObject> agent;
    Ref<BehaviourTreeAsset> tree;
};

TEST_F(AgentNodesTest, SetDestinationSucceedsOnlyAtTheEndOfAWholePath) {
    Give("AgentSetDestination", R"("transformVariable": "Local/it")");
    EXPECT_EQ(Tick(), State::Failure) << "There is no mesh yet.";

    // The main ground covers -7 to 7 on x and z, and the island covers 17 to 23 on x. The 10 m gap
    // leaves no whole path between them.
    Spawn(R"({ "components": { "NavigationSurface": {},
        "BoxCollider": { "center": [0, -0.5, 0], "size": [14, 1, 14] },
        "BoxCollider#island": { "center": [20, -0.5, 0], "size": [6, 1, 6] } } })");
    Step();
    EXPECT_EQ(Finish(), State::Success);
    // The target is at z 5, so the agent ends its walk about 1 m short of it.
    EXPECT_THAT(agent->GetTransform().Position(), IsNear(Vec3(0, 0, 4), 0.25f));

    target->SetPosition({20, 0, 0});
    EXPECT_EQ(Tick(), State::Failure);

    target->SetPosition({0, 0, -5});
    EXPECT_EQ(Tick(), State::Running);
    // The abort comes in mid-walk and has to stop the navigation agent too, or it would walk on
    // without its task.
    tree->Abort();
    EXPECT_TRUE(agent->GetComponent<NavigationAgent>()->IsStopped());

    Give("AgentSetDestination", R"("targetType": "Vector3", "position": [1, 0, 1])");
    EXPECT_EQ(Tick(), State::Failure);
}

TEST_F(AgentNodesTest, MovesAndTurnsWithoutAMesh) {
    target->SetPosition({5, 0, 0});
    Give("MoveTowards", R"("transformVariable": "Local/it", "speed": 2)");
    EXPECT_EQ(Finish(), State::Success);
    // Again the move ends 1 m short: 4 m at speed 2 take about two seconds, well within the ten
    // that Finish allows.
    EXPECT_THAT(agent->GetTransform().Position(), IsNear(Vec3(4, 0, 0), 0.05f));
    EXPECT_THAT(agent->GetTransform().Forward(), IsNear(Axis::Right, 0.1f));

    Give("MoveTowards", R"("targetType": "Vector3", "position": [0, 3, 0], "speed": 2)");
    // A yaw of 90 degrees faces right. The goal is directly overhead and gives no horizontal
    // direction, so this heading must survive the move.
    agent->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(Finish(), State::Success);
    EXPECT_THAT(agent->GetTransform().Forward(), IsNear(Axis::Right, 0.01f)) << "Straight up turns nothing.";

    // No variable is called "unknown". The task then still succeeds, but turns the agent to the
    // world's forward axis.
    for (const auto& [name, facing] : {std::pair{"it", Axis::Right}, {"unknown", Axis::Forward}}) {
        Give("RotateTowards", fmt::format(R"("transformVariable": "Local/{}")", name));
        agent->GetTransform().SetEulerAngles({0, 200, 0});
        EXPECT_EQ(Finish(), State::Success);
        EXPECT_THAT(agent->GetTransform().Forward(), IsNear(facing, 0.1f)) << name;
    }

    Give("LookIK", R"("targetVariable": "Local/it")");
    EXPECT_EQ(Tick(), State::Success);
    // The hinge is at the origin and aims at the collider centre, (5, 0, 0) plus 1 m of height.
    EXPECT_THAT(agent->GetTransform().Find("Look Hinge")->Forward(), IsNear(Normalized(Vec3(5, 1, 0)), 0.01f));
}

TEST_F(AgentNodesTest, TasksFailWhenTheirTargetIsDestroyed) {
    for (const auto& [type, field] : {std::pair{"MoveTowards", "transform"},
                                      {"RotateTowards", "transform"},
                                      {"LookIK", "target"},
                                      {"BypassPosition", "target"},
                                      {"CoverPosition", "hideFrom"},
                                      {"RaycastShoot", "target"}}) {
        target = SpawnTarget({5, 0, 0});
        Give(type, fmt::format(R"("{}Variable": "Local/it")", field));
        // This tick starts the task with a living target, so the later failure comes from losing
        // it during the work.
        Tick();
        Destroy(target->GetObject());
        Step(10);
        EXPECT_EQ(Tick(), State::Failure) << type;
    }
}

TEST_F(AgentNodesTest, ProceduralCrouchIsForOpenGround) {
    Give("Crouch", R"("procedural": true, "wallLayer": "Walls")");
    EXPECT_EQ(Tick(), State::Success);
    EXPECT_TRUE(agent->GetComponent<Animator>()->GetBool("IsCrouched"));
    // The wall is 1 m deep, so its near face is at z -0.7, behind the agent. The failing tick must
    // also clear the crouch set by the earlier one.
    SpawnWall({0, 0, -1.2f});
    EXPECT_EQ(Tick(), State::Failure);
    EXPECT_FALSE(agent->GetComponent<Animator>()->GetBool("IsCrouched"));
}

TEST_F(AgentNodesTest, BypassStopsAtAWall) {
    // The wall fills z 3 to 4. With radius 3 around the target at z 5, "Behind" would be z 2 but
    // is cut short at the wall's far face, z 4. The other three places are clear.
    SpawnWall({0, 0, 3.5f});
    for (const auto& [direction, place] : {std::pair{"Front", Vec3(0, 0, 8)},
                                           {"Behind", Vec3(0, 0, 4)},
                                           {"Leftward", Vec3(-3, 0, 5)},
                                           {"Rightward", Vec3(3, 0, 5)}}) {
        Give("BypassPosition", fmt::format(R"("targetVariable": "Local/it", "direction": "{}", "radius": 3,
            "wallLayer": "Walls", "storageVariable": "Local/spot")",
                                           direction));
        EXPECT_EQ(Tick(), State::Success);
        EXPECT_THAT(Spot(), IsNear(place, 0.01f)) << direction;
    }
}

TEST_F(AgentNodesTest, CoverIsTheFarthestHiddenSpotInRange) {
    Give("CoverPosition", R"("hideFromVariable": "Local/it", "coverSurfaceLayer": "Walls", "minMaxDistance": [2, 10],
        "storageVariable": "Local/spot")");
    // This wall ends at z 0.5 on its hidden side, nearer to the agent than the minimum of 2.
    SpawnWall({0, 2, 1});
    EXPECT_EQ(Tick(), State::Failure) << "Its hidden spots are too near.";
    EXPECT_EQ(Spot(), Untouched);

    SpawnWall({1, 2, -5});
    SpawnWall({0, 2, -9.5f});
    EXPECT_EQ(Tick(), State::Success);
    // The spot is beside the last wall, about 9.9 m from the agent, and a nearer wall hides it.
    // Left and right are equally far, so the signs are dropped.
    EXPECT_THAT(glm::abs(Spot()), IsNear(Vec3(1.5f, 0.1f, 9.8f), 0.01f)) << "Behind the last wall is out of range.";
}

TEST_F(AgentNodesTest, SeesTheNearestTargetInItsCone) {
    Give("SeeObject", R"("heightOffset": 1, "obstacleLayer": "Walls", "targetVariable": "Local/it",
        "lastPositionVariable": "Local/spot")");
    // These rows bracket the default limits: 44 degrees at 5 m is seen, 46 degrees is outside the
    // cone, and 11 m is too far.
    for (const auto& [degrees, distance, result] :
         {std::tuple{46.0f, 5.0f, State::Failure}, {0.0f, 11.0f, State::Failure}, {44.0f, 5.0f, State::Success}}) {
        target->SetPosition(FromEuler(0, degrees, 0) * Axis::Forward * distance);
        EXPECT_EQ(Tick(), result) << degrees;
    }
    for (int i = 0; i < 40; ++i) {
        SpawnWall({0, 0, -3});
    }
    // The new target is not stored in the member, which still refers to the one at 44 degrees and
    // 5 m. The wall added next covers only the nearer one, so the report must change back.
    SpawnTarget({0, 0, 3});
    Tick();
    EXPECT_EQ(Spot(), Vec3(0, 0, 3));
    SpawnWall({0, 0, 2});
    Tick();
    EXPECT_EQ(Spot(), target->Position());
}

TEST_F(AgentNodesTest, DamageIsReportedOnceWithOrWithoutASender) {
    Give("OnTakeDamage", R"("damagePointVariable": "Local/spot", "healthVariable": "Local/health")");
    const auto health = agent->GetComponent<ObjectHealth>();
    health->TakeDamage(10, {target, {1, 2, 3}});
    EXPECT_EQ(Tick(), State::Success);
    EXPECT_EQ(Tick(), State::Failure);
    // While the sender exists its position is reported, not the damage point (1, 2, 3). The point
    // is used once the sender is gone.
    EXPECT_EQ(Spot(), target->Position());
    EXPECT_EQ(Variable<FloatVariable>("health").GetValue(), 90.0f);

    health->TakeDamage(10, {target, {1, 2, 3}});
    Destroy(target->GetObject());
    Step();
    EXPECT_EQ(Tick(), State::Success);
    EXPECT_EQ(Spot(), Vec3(1, 2, 3));
}

TEST_F(AgentNodesTest, ShootsAtItsRateAndReloadsEvenAfterADeactivation) {
    Give("RaycastShoot", R"("targetVariable": "Local/it", "rpm": 0)");
    EXPECT_EQ(CountSuccesses(1.0f), 0);

    Give("RaycastShoot", R"("targetVariable": "Local/it", "rpm": 300, "clipCapacity": 4, "reloadTime": 2)");
    // At 300 rounds a minute shots fall at 0, 0.2 and 0.4 s. The fourth, at 0.6 s, empties the
    // clip, and the reload lasts until 2.6 s, just past the next window. Eight shots in all take
    // 40 health.
    EXPECT_EQ(CountSuccesses(0.5f), 3);
    EXPECT_EQ(CountSuccesses(2.0f), 1);
    EXPECT_EQ(CountSuccesses(1.5f), 4);
    EXPECT_EQ(TargetHealth(), 60.0f);

    agent->SetActive(false);
    agent->SetActive(true);
    // The second clip was emptied at about 3.2 s and the agent is switched off at 4 s. A reload
    // that simply carried on would end within 1.2 s, so no shot in 1.9 s shows that it starts
    // afresh.
    EXPECT_EQ(CountSuccesses(1.9f), 0);
    EXPECT_EQ(CountSuccesses(1.0f), 4);
}

TEST_F(AgentNodesTest, StrikeOutlastsAnAbortButNotItsAgentOrRunner) {
    Give("MeleeAttack", R"("impactTime": 0.5)");
    EXPECT_EQ(CountSuccesses(0.4f), 0);
    EXPECT_EQ(TargetHealth(), 100.0f);
    tree->Abort();
    // Nothing ticks the tree here, yet the blow due at 0.5 s still lands.
    Run(0.7f);
    EXPECT_EQ(Tick(), State::Success);
    EXPECT_EQ(TargetHealth(), 95.0f);

    Tick();
    agent->SetActive(false);
    agent->SetActive(true);
    EXPECT_EQ(Finish(), State::Success);
    // Only one further hit of 5 counts, so the strike begun before the deactivation does no damage
    // of its own.
    EXPECT_EQ(TargetHealth(), 90.0f);

    Tick();
    Destroy(agent->GetComponent<BehaviourTreeRunner>());
    // This runs well past the impact time, so a strike that outlived its runner would show in the
    // health.
    Run(1.5f);
    EXPECT_EQ(TargetHealth(), 90.0f);
}

} // namespace
