#include "ShippedGame.h"
#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/rendering/Graphics.h"
#include "game/flow/GameManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace engine;
using Gravelhorn::Scripts::GameManager;

namespace {

/// Play is watched from the moment at which the playtest's first picture of a level is taken.
constexpr float SecondsIntoPlay = 3.0f;

/// Whole frames of a level in play at 540x960, drawn on whatever renderer there is: the player walks and fires as the
/// swipe that starts a level has them do. The arguments are the environment and the level. If
/// GRAVELHORN_SCREENSHOTS names a folder, the last frame is saved there.
void LevelInPlay(benchmark::State& state) {
    Window window({.offscreen = true});
    ShippedGame game(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    GameManager::Hub().GameplayStarted();
    GameManager::GManager()->StartMovement();
    // What the swipe hint's press does besides.
    FindObject("In Play", Inactive::Include)->SetActive(true);
    FindObject("Stick", Inactive::Include)->SetActive(true);
    FindObject("Swipe Hint", Inactive::Include)->SetActive(false);
    game.Run(SecondsIntoPlay);
    benchmark::IterationCount frames = 0;
    for (auto _ : state) {
        game.Step();
        window.Present();
        // A frame that waits to be shown is filled in the next one's time; the last one is filled in its own.
        if (++frames == state.max_iterations) {
            window.ShowWaitingFrame();
        }
    }
    game.Report(state);
    state.counters["draw calls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
    state.counters["of them shadow"] = Graphics::Stats().shadowTriangles;
    if (const char* screenshots = std::getenv("GRAVELHORN_SCREENSHOTS")) {
        Graphics::Capture().SavePng(
            fmt::format("{}/LevelInPlay-{}-{}.png", screenshots, state.range(0), state.range(1)));
    }
}
// The level of each environment that has shown the most draw calls in the playtest's pictures.
BENCHMARK(LevelInPlay)
    ->Args({1, 5})
    ->Args({2, 9})
    ->Args({3, 11})
    ->Args({4, 6})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
