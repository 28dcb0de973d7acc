#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. Scaled time runs at `Scale()` times real time.
class Time {
public:
    /// A frame never advances scaled time by more than this, which bounds the physics steps after a hitch.
    static constexpr float MaxFrameTime = 1.0f / 3.0f;

    /// The scaled length of this frame; inside a physics step, the fixed step.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled time at this frame, since the run began.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static float UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
    static double PreciseNow();
    static double PreciseUnscaledNow();
    static std::int64_t FrameCount();

    /// 1 by default; 0 pauses. A change takes effect with the next frame, except that 0 also holds back the physics
    /// steps still due in this one. Negative or non-finite values are refused.
    static float Scale();
    static void SetScale(float scale);

    /// The length of a physics step, 0.02 by default. At 0 physics stands.
    static float FixedStep();
    static void SetFixedStep(float seconds);
    /// How far this frame lies between the last physics step and the next, in 0..1.
    static float PhysicsStepFraction();
};

} // namespace engine
