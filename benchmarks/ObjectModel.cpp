/*
 * Measures what the object model costs in a frame: updating components, carrying ones without an
 * update hook, resuming routines and raising an event. A benchmark makes its World first, fills it
 * through Populate, and then times either whole frames through StepFrames or a bare loop of calls.
 * Setup stays outside the timed loop.
 */
#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/frame/World.h"

using namespace engine;

namespace {

constexpr int ComponentCount = 10'000;
constexpr float FrameTime = 1.0f / 60.0f;

class Counter final : public Component {
public:
    void OnUpdate() override { ++count; }
    void Add(int amount) { count += amount; }

    int count = 0;
};

class Sleeper final : public Component {
public:
    Routine Loop() {
        for (;;) {
            // Each pass creates a new Nap, which yields one frame and ends, so a frame pays for
            // finishing and starting a nested routine as well as for resuming the outer one.
            co_yield Nap();
        }
    }
    Routine Nap() { co_yield NextFrame{}; }
};

template <class T>
std::vector<T*> Populate(std::int64_t count) {
    std::vector<T*> components;
    for (std::int64_t i = 0; i < count; ++i) {
        components.push_back(CreateObject("Object")->AddComponent<T>().Get());
    }
    return components;
}

void StepFrames(benchmark::State& state, World& world) {
    // Two untimed frames take the one-off work of a new world out of both the allocation count and
    // the timed loop.
    world.Step(FrameTime);
    world.Step(FrameTime);
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        world.Step(FrameTime);
    }
}

/// The yardstick for `Updates`: the same components, called through their virtual hook in a plain loop.
void PlainVirtualCalls(benchmark::State& state) {
    World world({});
    const std::vector<Counter*> counters = Populate<Counter>(ComponentCount);
    auto hook = &Counter::OnUpdate;
    // Hides the pointer's value from the optimiser. Counter is final, so a call that the compiler
    // could see through would be inlined and no virtual call would be measured.
    benchmark::DoNotOptimize(hook);
    for (auto _ : state) {
        for (Counter* counter : counters) {
            (counter->*hook)();
        }
    }
}
BENCHMARK(PlainVirtualCalls);

void Updates(benchmark::State& state) {
    World world({});
    Populate<Counter>(ComponentCount);
    StepFrames(state, world);
}
BENCHMARK(Updates);

void ObjectsWithoutHooks(benchmark::State& state) {
    World world({});
    // The sleepers' Loop is not started here. With 0 the figure is that of an empty world, and
    // what 10,000 adds to it is the price of the idle components.
    Populate<Sleeper>(state.range());
    StepFrames(state, world);
}
BENCHMARK(ObjectsWithoutHooks)->Arg(0)->Arg(ComponentCount);

void ResumedRoutines(benchmark::State& state) {
    World world({});
    for (Sleeper* sleeper : Populate<Sleeper>(100)) {
        sleeper->StartRoutine(sleeper->Loop());
    }
    StepFrames(state, world);
}
BENCHMARK(ResumedRoutines);

void EventRaise(benchmark::State& state) {
    World world({});
    Event<int> event;
    for (Counter* counter : Populate<Counter>(8)) {
        event.Add(counter, &Counter::Add);
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Raising 0 leaves the counts as they are, while all eight handlers are still called.
        event.Raise(0);
    }
}
BENCHMARK(EventRaise);

} // namespace
