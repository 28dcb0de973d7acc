/*
 * Keeps scaled and unscaled time, and a backlog of scaled seconds that physics pays off in fixed
 * steps. BeginFrame adds to the backlog, TakePhysicsStep draws on it, and the Time functions read
 * and change the same Clock service.
 */
#include "engine/frame/Time.h"

#include "engine/Engine.h"
#include "engine/frame/Clock.h"

#include <algorithm>

namespace engine {
namespace {

bool IsUsable(float value, std::string_view what) {
    const bool usable = value >= 0.0f && std::isfinite(value);
    if (!usable) {
        Log::Error("The {} cannot be {}", what, value);
    }
    return usable;
}

} // namespace

void Clock::BeginFrame(float realSeconds) {
    unscaledDelta = std::max(realSeconds, 0.0f);
    delta = std::min(unscaledDelta * scale, Time::MaxFrameTime);
    unscaledNow += unscaledDelta;
    now += delta;
    // With a step of 0.005 the backlog stops at 0.2 seconds, so a 0.3-second frame loses at least
    // 0.1 for physics.
    unsimulated = std::min(unsimulated + delta, static_cast<double>(fixedStep) * MaxStepsPerFrame);
    ++frame;
}

bool Clock::TakePhysicsStep() {
    // A zero step would be due for ever without shrinking the backlog. A backlog of 0.05 with a
    // step of 0.02 yields two steps and leaves 0.01.
    if (scale == 0.0f || fixedStep == 0.0f || unsimulated < fixedStep) {
        return false;
    }
    unsimulated -= fixedStep;
    return true;
}

float Time::Delta() {
    const Clock& clock = Service<Clock>();
    return clock.inPhysicsStep ? clock.fixedStep : clock.delta;
}

float Time::UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

double Time::PreciseNow() {
    return Service<Clock>().now;
}

double Time::PreciseUnscaledNow() {
    return Service<Clock>().unscaledNow;
}

std::int64_t Time::FrameCount() {
    return Service<Clock>().frame;
}

float Time::Scale() {
    return Service<Clock>().scale;
}

void Time::SetScale(float scale) {
    if (IsUsable(scale, "time scale")) {
        Service<Clock>().scale = scale;
    }
}

float Time::FixedStep() {
    return Service<Clock>().fixedStep;
}

void Time::SetFixedStep(float seconds) {
    if (IsUsable(seconds, "fixed step")) {
        Service<Clock>().fixedStep = seconds;
    }
}

float Time::PhysicsStepFraction() {
    const Clock& clock = Service<Clock>();
    // A backlog of 0.005 with a step of 0.02 lies a quarter of the way.
    return InverseLerp(0.0f, clock.fixedStep, static_cast<float>(clock.unsimulated));
}

} // namespace engine
