/*
 * Times frames of a world full of agents that all run the same behaviour tree. The tree is JSON
 * text, written to a temporary folder that the world takes as an asset root, then loaded by name
 * and instantiated for each agent. Types are registered before anything is loaded, and three
 * frames run before counting and timing begin.
 */
#include "Allocations.h"
#include "Statistics.h"
#include "ai/AITypes.h"
#include "engine/Engine.h"
#include "engine/frame/World.h"
#include "engine/storage/Files.h"

#include <fstream>

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

/// Twenty nodes, all of which are ticked in every frame. It sees a target of its own.
constexpr std::string_view Watcher = R"({
  "components": { "BehaviourTreeRunner": { "sharedBehaviourTree": {
    "variables": {
      "target": { "$type": "TransformVariable" }, "spot": { "$type": "Vector3Variable" },
      "dice": { "$type": "FloatVariable" }, "alert": { "$type": "BoolVariable" }
    },
    "rootNode": { "$type": "RootNode", "child": { "$type": "ParallelNode", "children": [
      { "$type": "RepeatNode", "child": { "$type": "SequencerNode", "children": [
        { "$type": "SeeObjectNode", "obstacleLayer": "Walls", "targetVariable": "Local/target" },
        { "$type": "SetBoolNode", "boolVariable": "Local/alert", "value": true },
        { "$type": "RotateTowardsNode", "transformVariable": "Local/target" },
        { "$type": "BypassPositionNode", "targetVariable": "Local/target", "radius": 2, "storageVariable": "Local/spot" },
        { "$type": "RandomPositionNode", "relativePositionVariable": "Local/spot", "radius": 1, "storageVariable": "Local/spot" },
        { "$type": "RandomRangeNode", "minMax": [0, 1], "storageVariable": "Local/dice" }
      ] } },
      { "$type": "RepeatUntilSuccessNode", "child": { "$type": "RandomSelectorNode", "children": [
        { "$type": "OnTakeDamageNode" },
        { "$type": "CompareNode", "value1Variable": "Local/dice", "comparisonOperator": "More", "value2": 1 },
        { "$type": "InverterNode", "child": { "$type": "ConditionNode", "booleanVariable": "Local/alert" } }
      ] } },
      { "$type": "RepeatUntilFailureNode", "child": { "$type": "ParallelCompleteNode", "children": [
        { "$type": "WaitNode", "duration": 0.5 }, { "$type": "WaitNode" }
      ] } }
    ] } }
  } } },
  "children": [{ "tag": "Player", "position": [0, 1, 5], "components": { "SphereCollider": {} } }]
})";

/// One frame of so many agents.
void TickingTrees(benchmark::State& state) {
    TarnwickFPSRuntime::AIModules::RegisterAITypes();
    // Declared before the world and so destroyed after it, which keeps the asset root there as
    // long as the world.
    const TemporaryFolder folder;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below needs the file.
    std::ofstream(folder.Path() / "Watcher.json") << Watcher;
    WorldOptions options;
    options.assetRoots.push_back(folder.Path());
    World world(options);
    for (int i = 0; i < state.range(0); ++i) {
        // A grid of 32 columns, 20 apart: agent 33 stands at (20, 0, 20). At the start an agent's
        // own target is 5 ahead of it, and the nearest of another agent's is about 15 away.
        Instantiate(Assets::Load<SceneObject>("Watcher"), {Vec3(i % 32, 0, i / 32) * 20.0f, Quat()});
    }
    for (int i = 0; i < 3; ++i) {
        world.Step(FrameTime);
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        world.Step(FrameTime);
    }
}
// The library works out statistics over repetitions, so "min" appears only when the run is
// repeated.
BENCHMARK(TickingTrees)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

} // namespace
