/*
 * Builds small levels out of box colliders and checks the navigation mesh made from them, the
 * agents walking on it and the crowd stepping beneath. The fixture spawns a level from JSON text,
 * places agents and runs the world until a condition holds or time is up. Most agent tests give a
 * destination and then look at the path, the remaining distance and the final position. The last
 * tests use the crowd and the mesh directly, without agents.
 */
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "support/WorldTest.h"

#include <DetourAlloc.h>

using namespace engine;

namespace {

class NavigationTest : public WorldTest {
protected:
    // Yields one child object as JSON with a comma in front, so boxes can simply be strung
    // together. Further components go into `more`, which has to begin with a comma as well.
    static std::string Box(Vec3 center, Vec3 size, std::string_view more = "") {
        return fmt::format(R"(, {{ "position": [{}, {}, {}],
            "components": {{ "BoxCollider": {{ "size": [{}, {}, {}] }} {} }} }})",
                           center.x, center.y, center.z, size.x, size.y, size.z, more);
    }

    /// A floor at height 0 that is 20 m wide and runs from z = -20 to 60.
    Ref<SceneObject> Level(std::string_view boxes = "") {
        // The empty first child is there because the floor and the boxes each start with a comma.
        return Spawn(fmt::format(R"({{ "components": {{ "NavigationSurface": {{}} }}, "children": [ {{}} {} {} ] }})",
                                 Box({0, -0.5f, 20}, {20, 1, 80}), boxes));
    }

    static Ref<NavigationAgent> Agent(Vec3 position, const AgentSettings& settings = {}) {
        const Ref<SceneObject> object = CreateObject("Agent");
        const auto agent = object->AddComponent<NavigationAgent>();
        agent->Settings() = settings;
        // The agent exists before it is moved here, so it has to pick up the new position from its
        // object.
        object->GetTransform().SetPosition(position);
        return agent;
    }

    static Vec3 Where(Ref<NavigationAgent> agent) { return agent->GetTransform().Position(); }

    bool Arrives(Ref<NavigationAgent> agent) {
        // An agent drops its path on arrival. It also has none if it never got one, so callers
        // check the position afterwards.
        return RunUntil([&] { return !agent->HasPath(); }, 20.0f);
    }
};

TEST_F(NavigationTest, TheMeshComesAndGoesWithItsLevel) {
    EXPECT_FALSE(Navigation::NearestPoint({}));
    const auto level = Level();
    EXPECT_THAT(Navigation::NearestPoint({1, 5, 2}).value(), IsNear(Vec3(1, 0, 2), 0.01f));
    // The point is 5 above the floor, just out of reach of 4.9.
    EXPECT_FALSE(Navigation::NearestPoint({1, 5, 2}, 4.9f));
    // The mesh ends about 0.6 short of the floor's edge at x = 10, and without a limit the search
    // reaches any distance tried here.
    EXPECT_THAT(Navigation::NearestPoint({1e6f, 0, 7}).value(), IsNear(Vec3(9.4f, 0, 7), 0.3f));
    EXPECT_FALSE(Navigation::NearestPoint({std::nanf(""), 0, 0}));

    Destroy(level);
    // The mesh is checked only after a step has followed the destruction.
    Step();
    EXPECT_FALSE(Navigation::HasMesh());
}

TEST_F(NavigationTest, OnlyFixedSolidsBlockAndNobodyStandsInsideThem) {
    Level(Box({0, 5, 0}, {6, 10, 6}) + Box({0, 1, 10}, Vec3(2), R"(, "RigidBody": {})") +
          R"(, { "position": [0, 1, 20], "components": { "BoxCollider": { "size": 2, "isTrigger": true } } })" +
          R"(, { "position": [0, 1, 30], "active": false, "components": { "BoxCollider": { "size": 2 } } })");
    // The solid reaches 3 from its centre. Finding nothing within 3.2 shows that there is no mesh
    // inside it and that a margin is kept around it.
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, 0}, 3.2f));
    for (const float z : {10.0f, 20.0f, 30.0f}) {
        EXPECT_TRUE(Navigation::NearestPoint({0, 0, z}, 0.01f)) << z;
    }
}

TEST_F(NavigationTest, AnAgentWalksAroundAnObstacleAndComesToRest) {
    Level(Box({0, 1, 5}, {8, 2, 1}));
    const auto agent = Agent({});
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Complete);
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);

    NavigationPath path;
    // Finding a path does not start the agent; only SetPath does.
    ASSERT_TRUE(agent->FindPath({0, 0, 10}, path));
    EXPECT_GE(path.corners.size(), 3u);
    EXPECT_FALSE(agent->HasPath());
    ASSERT_TRUE(agent->SetPath(path));
    // From the start to a corner near x = 4.5, along the wall and back to the middle is roughly
    // 14.
    EXPECT_NEAR(agent->RemainingDistance(), 14.0f, 1.0f);

    // A quarter metre more than the wall on its sides, so the agent may not brush against it
    // either.
    const Bounds wall = Bounds::FromCenter({0, 0, 5}, {8.5f, 2, 1.5f});
    const auto arrived = [&] {
        EXPECT_FALSE(wall.Contains(Where(agent)));
        return !agent->HasPath();
    };
    ASSERT_TRUE(RunUntil(arrived, 5.5f));
    EXPECT_THAT(Where(agent), IsNear(Vec3(0, 0, 10), 0.05f));
    EXPECT_EQ(agent->Velocity(), Vec3());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    // It keeps facing the way it last walked, which is slantwise from the wall's end to the goal.
    EXPECT_NEAR(Angle(agent->GetTransform().Forward(), Axis::Forward), 45.0f, 15.0f);
}

TEST_F(NavigationTest, AnAgentClimbsARamp) {
    // The platform spans the whole width and its top is at 2. The ramp is 10.2 long and rises 10.2
    // * sin(11.3°) = 2, so it is the one way up, and the agent starts beside it.
    Level(Box({0, 1, 20}, {20, 2, 10}) + R"(, { "position": [0, 0.9, 10.1], "rotation": [-11.3, 0, 0],
        "components": { "BoxCollider": { "size": [4, 0.2, 10.2] } } })");
    const auto agent = Agent({6, 0, 0});
    agent->SetDestination({6, 2, 20});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(Where(agent), IsNear(Vec3(6, 2, 20), 0.06f));
}

TEST_F(NavigationTest, ItHaltsAtItsStoppingDistanceWhateverTheFrameRate) {
    Level();
    for (const float stoppingDistance : {0.0f, 1.5f}) {
        for (const float seconds : {1 / 240.0f, 1 / 60.0f, 1 / 15.0f}) {
            frameTime = seconds;
            const auto agent = Agent({}, {.speed = 5, .acceleration = 40, .stoppingDistance = stoppingDistance});
            const auto arrived = [&] {
                // Set anew in each frame, as a caller chasing something would do; this must
                // neither restart the walk nor prevent the halt.
                agent->SetDestination({0, 0, 10});
                return agent->RemainingDistance() <= stoppingDistance && agent->Velocity() == Vec3();
            };
            // Ten metres at 5 m/s take 2 s, and speeding up and braking add about 0.13 s.
            EXPECT_TRUE(RunUntil(arrived, 2.6f)) << stoppingDistance << " m, " << seconds << " s";
            EXPECT_NEAR(Where(agent).z, 10.0f - stoppingDistance, 0.3f);
            // Taken out of the crowd, so that it does not stand in the way of the next agent at
            // the goal.
            agent->SetEnabled(false);
        }
    }
}

TEST_F(NavigationTest, AnUnreachableDestinationGivesAPartialPath) {
    Level(Box({0, 1, 5}, {20, 2, 0.5f}));
    const auto agent = Agent({});
    agent->SetDestination({2, 0, 10});
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Partial);
    Run(3.0f);
    // The wall's near face is at 4.75, and the agent stops a margin before it, opposite its
    // destination.
    EXPECT_THAT(Where(agent), IsNear(Vec3(2, 0, 4.1f), 0.3f));
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Partial);

    agent->SetDestination({});
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Complete);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndItsGroundUntilResumed) {
    Level();
    const auto agent = Agent({0, 0, 5});
    agent->SetStopped(true);
    agent->SetDestination({0, 0, 10});
    // This one is sent to the very spot where the stopped agent stands and must not push it away.
    Agent({})->SetDestination({0, 0, 5});
    Run(4.0f);
    EXPECT_THAT(Where(agent), IsNear(Vec3(0, 0, 5), 0.01f));

    agent->SetStopped(false);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(Where(agent), IsNear(Vec3(0, 0, 10), 0.05f));
}

TEST_F(NavigationTest, AgentsPassEachOther) {
    Level();
    const auto north = Agent({0, 0, 0});
    const auto south = Agent({0, 0, 12});
    north->SetDestination(Where(south));
    // Neither has moved yet, as no step has run, so they really swap places.
    south->SetDestination(Where(north));
    const auto arrived = [&] {
        EXPECT_GT(Distance(Where(north), Where(south)), 0.85f);
        return !north->HasPath() && !south->HasPath();
    };
    EXPECT_TRUE(RunUntil(arrived, 7.0f));
}

TEST_F(NavigationTest, APlanningAgentLeavesItsObjectAloneAndCanBeLedByIt) {
    Level();
    const auto agent = Agent({}, {.updatePosition = false});
    agent->SetDestination({10, 0, 0});
    Run(1.0f);
    EXPECT_EQ(Where(agent), Vec3());
    EXPECT_GT(agent->NextPosition().x, 2.0f);

    for (int i = 0; i < 30; ++i) {
        agent->SetNextPosition({-5, 0, 0});
        Step();
    }
    EXPECT_THAT(agent->NextPosition(), IsNear(Vec3(-5, 0, 0), 0.1f));
    // Velocity stays that of the walk towards the destination; being put back in each frame does
    // not show in it.
    EXPECT_THAT(agent->Velocity(), IsNear(Vec3(3.5f, 0, 0), 0.01f));
}

TEST_F(NavigationTest, MovingTheObjectKeepsThePathAndWarpingDropsIt) {
    Level(Box({0, 1, 5}, {16, 2, 1}));
    const auto agent = Agent({});
    agent->SetDestination({0, 0, 10});
    agent->GetTransform().SetPosition({0, 0, 8});
    // The wall is now behind it, so the distance is the straight 10 - 8, and it is right without a
    // step in between.
    EXPECT_NEAR(agent->RemainingDistance(), 2.0f, 0.01f);

    EXPECT_TRUE(agent->Warp({3, 0, -4}));
    Run(0.5f);
    EXPECT_THAT(Where(agent), IsNear(Vec3(3, 0, -4), 0.01f));
}

TEST_F(NavigationTest, CallsOnADisabledOrOffMeshAgentAreHarmless) {
    Level();
    const auto disabled = Agent({});
    disabled->SetDestination({0, 0, 5});
    disabled->SetEnabled(false);
    const auto lost = Agent({50, 0, 0});
    // One has a mesh under it but is disabled, the other is enabled but 40 m beyond the floor. For
    // both, requests fail and the position stays that of the object.
    for (const Ref<NavigationAgent>& agent : {disabled, lost}) {
        const Vec3 start = Where(agent);
        NavigationPath path;
        EXPECT_FALSE(agent->SetDestination({0, 0, 9}));
        EXPECT_FALSE(agent->FindPath({0, 0, 9}, path));
        agent->SetNextPosition({1, 0, 1});
        Run(0.2f);
        EXPECT_EQ(agent->NextPosition(), start);
        EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    }

    disabled->SetEnabled(true);
    // Disabling dropped the path that was set before, and enabling does not bring it back.
    EXPECT_FALSE(disabled->HasPath());
    lost->GetTransform().SetPosition({5, 0, 0});
    EXPECT_TRUE(lost->IsOnMesh());
}

TEST_F(NavigationTest, AnAgentOutlastsItsMesh) {
    const auto first = Level();
    const auto agent = Agent({});
    agent->SetDestination({0, 0, 10});
    Run(0.5f);
    Destroy(first);
    Step(3);
    EXPECT_FALSE(agent->IsOnMesh());

    const auto second = Level();
    Step();
    Destroy(second);
    // The mesh is replaced without a step in between, so the agent must notice the change of mesh,
    // not just its absence.
    Level(Box({0, 1, 5}, {8, 2, 1}));
    // The destination was kept and the path planned again: straight ahead it would be less than
    // 10, around the new wall it is more than 12.
    EXPECT_GT(agent->RemainingDistance(), 12.0f);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(Where(agent), IsNear(Vec3(0, 0, 10), 0.05f));
}

TEST_F(NavigationTest, AThousandAgentsChaseAMovingTarget) {
    Level();
    std::vector<Ref<NavigationAgent>> horde;
    for (int i = 0; i < 1000; ++i) {
        // Twenty to a row with 0.9 between them, the first row at z = -18.
        horde.push_back(Agent(Vec3(i % 20, 0, i / 20) * 0.9f - Vec3(8.5f, 0, 18), {.radius = 0.3f}));
        Step(i % 200 == 0 ? 1 : 0); // They join the crowd while it is in use.
    }
    frameTime = 1.0f / 30.0f;
    for (int frame = 0; frame < 120; ++frame) {
        for (const Ref<NavigationAgent>& agent : horde) {
            agent->SetDestination({std::sin(Time::Now()), 0, 55});
        }
        Step();
    }
    // Unhindered, 4 s would be 13 m. Those in the middle of the block have to wait for room, as each keeps clear of
    // the six nearest, but nobody is stuck.
    for (int i = 0; i < 1000; ++i) {
        // The row number gives the starting depth, so each agent must have come at least 4 m
        // forward.
        ASSERT_GT(Where(horde[i]).z, static_cast<float>(i / 20) * 0.9f - 18.0f + 4.0f) << i;
    }
}

// Each walker's plan depends only on where all of them stood, so threads change nothing.
TEST_F(NavigationTest, ACrowdStepsAlikeOnOneThreadAndOnSeveral) {
    Level();
    NavigationMesh& mesh = *Service<NavigationWorld>().Mesh();
    const Vec3 goal(0, 0, 50);
    const auto walk = [&](int lanes) {
        Crowd crowd(lanes);
        // Sized once and never grown, since the walkers point into it.
        std::vector<CrowdBody> bodies(300);
        std::vector<CrowdBody*> walkers;
        for (int i = 0; i < std::ssize(bodies); ++i) {
            CrowdBody& body = bodies[i];
            body.place = *mesh.Nearest(Vec3(i % 15, 0, i / 15) * 0.7f - Vec3(5, 0, 15), 1.0f);
            body.radius = 0.3f;
            body.height = 2.0f;
            body.acceleration = 8.0f;
            body.neighbourRange = 1.5f;
            walkers.push_back(&body);
        }
        for (int step = 0; step < 60; ++step) {
            for (CrowdBody& body : bodies) {
                body.wanted = Normalized(Flattened(goal - body.place.position)) * 3.5f;
            }
            crowd.Step(walkers, 1.0f / 30.0f, mesh);
            for (CrowdBody& body : bodies) {
                // The crowd works out only a position; it has to be put back on the mesh before
                // the next step plans from it.
                body.place = *mesh.Nearest(body.position, 1.0f);
            }
        }
        std::vector<Vec3> positions;
        for (const CrowdBody& body : bodies) {
            positions.push_back(body.position);
        }
        return positions;
    };
    const std::vector<Vec3> alone = walk(1);
    EXPECT_GT(alone.back().z, 1.0f); // The front has walked on.
    // Compared exactly, without a tolerance, so even a different order of adding up would show.
    EXPECT_EQ(walk(4), alone);
}

// The sanitizers' leak check sees whether the refused tile is freed.
TEST(NavigationMeshTest, RefusesATileThatIsNoMesh) {
    constexpr int Size = 256;
    // Detour releases tile memory with its own dtFree, so it has to come from dtAlloc. The test
    // does not free it.
    auto* tile = static_cast<unsigned char*>(dtAlloc(Size, DT_ALLOC_PERM));
    std::fill_n(tile, Size, 0);
    EXPECT_THROW(NavigationMesh(tile, Size), std::runtime_error);
}

} // namespace
