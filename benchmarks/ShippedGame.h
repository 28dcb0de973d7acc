#pragma once

#include "engine/frame/World.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>

/// The shipped game, launched into its gameplay scene with a level waiting to be played, as after the loading scene.
/// Progress is kept in a temporary folder. A run in which an error is logged is no measurement.
class ShippedGame {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    /// Waits for the level of that id to load in that environment. Throws if it does not within ten seconds.
    ShippedGame(int levelId, int environmentId);

    /// Runs whole frames of `FrameTime` for that many seconds.
    void Run(float seconds);
    void Step() { world.Step(FrameTime); }
    /// Fails the benchmark with the first error logged, if there was one.
    void Report(benchmark::State& state) const;

private:
    /// The game's types, and the listener to the log, must be there before the run starts.
    engine::WorldOptions Prepare();
    static bool IsWaiting();

    engine::TemporaryFolder data;
    engine::Object listener;
    std::string firstError;
    engine::World world;
};
