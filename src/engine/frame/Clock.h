#pragma once

#include <cstdint>

namespace engine {

/// The state behind `Time`, which the world advances.
struct Clock {
    /// More physics steps than this in one frame are dropped, however small the fixed step is.
    static constexpr int MaxStepsPerFrame = 40;

    double now = 0.0;
    double unscaledNow = 0.0;
    double unsimulated = 0.0; ///< Scaled time that physics has yet to catch up on.
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float fixedStep = 0.02f;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;

    void BeginFrame(float realSeconds);
    /// Takes one fixed step off the backlog, if a whole one is due.
    bool TakePhysicsStep();

    /// When a wait ends: a hair early, so that rounding cannot cost it a whole frame.
    static double Deadline(double start, float seconds) { return start + seconds - 1e-6; }
};

} // namespace engine
