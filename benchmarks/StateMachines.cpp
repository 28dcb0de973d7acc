/*
 * Times whole frames of a world full of patrolling guards. The post is written to a temporary
 * folder as an asset, loaded by name and instantiated on a grid above one large floor, which also
 * carries the navigation surface. The types must be registered and the file written before the
 * world is made, and the guards are given time to get going before the timed loop.
 */
#include "Allocations.h"
#include "Statistics.h"
#include "ai/AITypes.h"
#include "engine/frame/World.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int PostsInARow = 20;
constexpr float PostSpacing = 6.0f;

/// A guard who walks up and down past a mark, watches it, and tests three transitions that never complete.
constexpr const char* Post = R"({ "components": { "WayPointMap": { "wayPoints": ["@A", "@B"] } }, "children": [
  { "name": "A", "position": [-2, 0, 0] }, { "name": "B", "position": [2, 0, 0] },
  { "name": "Mark", "layer": "Player", "position": [0, 1, 2], "components": { "SphereCollider": {} } },
  { "name": "Guard", "components": {
    "AICharacterHealth": {},
    "ProceduralFieldOfView": { "cullingLayer": "Player", "obstacleLayer": "Walls", "viewRadius": 5, "heightOffset": 1.5 },
    "NavMeshAIController": { "startBehaviour": "Patrol", "behaviours": {
      "Idle": { "$type": "AIIdleBehaviour" },
      "Patrol": { "$type": "AIPatrolBehaviour", "map": "@^", "transitions": [
        { "targetBehaviour": "Idle", "conditions": [{ "$type": "DistanceTargetCondition", "comparison": "Less", "distance": 1 }] },
        { "targetBehaviour": "Idle", "conditions": [{ "$type": "OnTakeDamageCondition" }] },
        { "targetBehaviour": "Idle", "conditions": [{ "$type": "HealthCompareCondition", "comparison": "Less", "value": 50 }] }
      ] } } } } }
] })";

/// One whole frame of that many guards, with their navigation. They are equally dense at any count.
void PatrollingAgents(benchmark::State& state) {
    TarnwickFPSRuntime::AIModules::RegisterAITypes();
    // Declared before the world, and so destroyed after it: the asset root exists for as long as
    // the world does.
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "Post.json", Post);
    WorldOptions options;
    options.assetRoots.push_back(folder.Path());
    World world(options);

    const int count = static_cast<int>(state.range(0));
    // Leaves one spacing free on every side. For 100 guards the field is 21 by 6 spacings, or 126
    // by 36 metres, and the guards stand from 6 to 120 along x and from 6 to 30 along z.
    const Vec3 field = Vec3(PostsInARow + 1, 0, count / PostsInARow + 1) * PostSpacing;
    const Ref<SceneObject> ground = CreateObject("Ground");
    const auto floor = ground->AddComponent<BoxCollider>();
    floor->SetSize(field + Axis::Up);
    // Puts the floor's top at height 0 and one corner at the origin. For 100 guards the size is
    // (126, 1, 36) and the centre (63, -0.5, 18).
    floor->SetCenter((field + Axis::Down) / 2.0f);
    ground->AddComponent<NavigationSurface>();
    for (int i = 0; i < count; ++i) {
        // Fills row after row: guard 25 is in column 5 of row 1, which gives x = 36 and z = 12.
        const Vec3 place = Vec3(i % PostsInARow + 1, 0, i / PostsInARow + 1) * PostSpacing;
        Instantiate(Assets::Load<SceneObject>("Post"), {.position = place});
    }
    // Five seconds of game time, untimed, so that the guards are on patrol when the measurement
    // begins.
    for (int frame = 0; frame < 300; ++frame) {
        world.Step(FrameTime);
    }

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        world.Step(FrameTime);
    }
}
// The fixed 900 iterations make each repetition cover the same 15 seconds of game time, so that
// the fastest one is comparable with the others.
BENCHMARK(PatrollingAgents)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(900)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

} // namespace
