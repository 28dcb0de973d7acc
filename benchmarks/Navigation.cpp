/*
 * Times the baking of a navigation mesh, and the frames of a horde that walks on one. Both
 * benchmarks build the same street from box colliders under one object, to which the surface is
 * added last. The first rebakes in each iteration; the second sets every agent's destination and
 * steps the world, twice before timing starts.
 */
#include "Allocations.h"
#include "engine/frame/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

/// 20 by 200 m, with a parked car every 8 m.
Ref<NavigationSurface> MakeStreet() {
    const Ref<SceneObject> street = CreateObject("Street");
    const auto addBox = [&](Vec3 center, Vec3 size) {
        const auto box = CreateObject("Box", street->GetTransform())->AddComponent<BoxCollider>();
        box->SetCenter(center);
        box->SetSize(size);
    };
    addBox({0, -0.5f, 100}, {20, 1, 200});
    for (int i = 0; i < 25; ++i) {
        // The remainder scatters the cars over x from -7 to 6: car 0 is at -7, car 1 at -2, car 3
        // at -6. They are 4 m long, which leaves 4 m clear between one and the next along the
        // street.
        addBox(Vec3(i * 5 % 14 - 7, 0.75f, i * 8 + 4), {2, 1.5f, 4});
    }
    return street->AddComponent<NavigationSurface>();
}

void BakeStreet(benchmark::State& state) {
    World world({});
    const Ref<NavigationSurface> surface = MakeStreet();
    for (auto _ : state) {
        surface->Rebake();
        benchmark::DoNotOptimize(Navigation::HasMesh());
    }
}
BENCHMARK(BakeStreet)->Unit(benchmark::kMillisecond);

/// One frame of a horde that is told its moving target anew each frame. The count is fixed so that it never arrives.
void ChasingAgents(benchmark::State& state) {
    World world({});
    MakeStreet();
    std::vector<Ref<NavigationAgent>> horde;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> object = CreateObject("Agent");
        // Rows of ten start at z 60; with 1000 agents the last is at about 189, still on the 200 m
        // street.
        object->GetTransform().SetPosition(Vec3(i % 10 * 1.8f - 8, 0, 60 + i / 10 * 1.3f));
        horde.push_back(object->AddComponent<NavigationAgent>());
    }
    const auto chase = [&] {
        for (const Ref<NavigationAgent>& agent : horde) {
            agent->SetDestination({5.0f * std::sin(Time::Now()), 0, 8});
        }
        world.Step(FrameTime);
    };
    chase();
    chase();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        chase();
    }
}
// 600 frames are 10 s of game time, in which the front row would have to cover 52 m to reach the
// target's line at z 8.
BENCHMARK(ChasingAgents)->Arg(200)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
