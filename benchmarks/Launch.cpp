#include "engine/Engine.h"
#include "engine/frame/World.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/Window.h"
#include "engine/rendering/Graphics.h"
#include "engine/storage/Files.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// From nothing to the first frame of the shipped game on the screen, as the program does it: the window, the run,
/// the loading scene, and one frame drawn and shown.
void FirstFrame(benchmark::State& state) {
    std::optional<TemporaryFolder> data;
    std::optional<Window> window;
    std::optional<World> world;
    for (auto _ : state) {
        state.PauseTiming(); // Not the last one's end.
        world.reset();
        window.reset();
        data.emplace();
        state.ResumeTiming();
        Gravelhorn::Scripts::RegisterGameTypes();
        window.emplace(WindowOptions{.offscreen = true});
        world.emplace(WorldOptions{.dataFolder = data->Path()});
        Scenes::Load("Loading");
        world->Step(1.0f / 60.0f);
        window->Present();
        // The program shows it a little later, once the next frame is laid out.
        window->ShowWaitingFrame();
    }
    state.counters["draw calls"] = Graphics::Stats().drawCalls;
    world.reset();
}
BENCHMARK(FirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
