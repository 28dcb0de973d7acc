/*
 * Chooses a player's speed from the stance and reads the movement state back out of that speed.
 * `TargetSpeed` picks a base speed and scales it by direction; `StateAt` recognises the result by
 * comparing it with the same products, so a change to one needs the same change in the other.
 */
#include "characters/controllers/Gait.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

bool Gait::AllowsDirection(Vec2 input) const {
    using enum AccelerationDirection;
    const auto is = [this](AccelerationDirection directions) { return accelerationDirection == directions; };
    const bool straight = input.x == 0.0f;
    if (is(All)) {
        return true;
    }
    if (input.y == 0.0f) {
        return !straight && is(Side);
    }
    const AccelerationDirection along = input.y > 0.0f ? Forward : Backword;
    // With `Forward | Side`, input (1, 1) passes through the first test; with `Forward` alone it
    // fails, as it is not straight.
    return is(along | Side) || (straight && (is(along) || is(Forward | Backword)));
}

bool Gait::IsFastEnough(Vec3 velocity) const {
    // Both sides are squared: a threshold of 25 means 5 m/s, and 0 lets even a standing player
    // pass.
    return SqrLength(velocity) >= (defaultSpeed == DefaultSpeed::Run ? sprintVelocityThreshold : runVelocityThreshold);
}

float Gait::TargetSpeed(const Stance& stance) const {
    if (IsZero(stance.input)) {
        return 0.0f;
    }
    const float speed = ForwardSpeed(stance);
    // Tested before the sideways case, so a backward diagonal takes the backward factor alone: 7.5
    // becomes 3.75.
    if (stance.input.y < 0.0f) {
        return speed * backwardSpeedPercent;
    }
    return stance.input.y == 0.0f ? speed * sideSpeedPercent : speed;
}

float Gait::ShapeAcceleration(float smoothedSpeed, float speed) const {
    const float target = AcceleratedSpeed();
    // From 7.5 to 8.5, a smoothed 7.75 is a share of 0.25; if the curve gives 0.15 there, the
    // result is 7.65. Curve values above 1 overshoot the target.
    return LerpUnclamped(speed, target, accelerationCurve.Evaluate(InverseLerp(speed, target, smoothedSpeed)));
}

ControllerState Gait::StateAt(float speed, const Stance& stance) const {
    using enum ControllerState;
    ControllerState state = InAir;
    if (stance.grounded) {
        state = speed == 0.0f ? Idle : MovementFlags(speed, stance);
    }
    state = WithFlag(state, Crouched, stance.crouched);
    state = WithFlag(state, Jumped, stance.jumped);
    return WithFlag(state, Zooming, stance.zooming);
}

// Crouching outranks zooming, and both outrank the sprint button.
float Gait::ForwardSpeed(const Stance& stance) const {
    if (stance.crouched) {
        return stance.zooming ? crouchZoomSpeed : crouchSpeed;
    }
    if (stance.zooming) {
        return zoomSpeed;
    }
    if (stance.sprint && stance.canAccelerate) {
        return AcceleratedSpeed();
    }
    return defaultSpeed == DefaultSpeed::Run && !stance.lightWalk ? runSpeed : stance.walkSpeed;
}

ControllerState Gait::MovementFlags(float speed, const Stance& stance) const {
    using enum ControllerState;
    // Exact comparisons hold, because these are the very products that TargetSpeed forms.
    const auto reducedFrom = [&](float base) {
        return speed == base * backwardSpeedPercent || speed == base * sideSpeedPercent;
    };
    const auto comesFrom = [&](float base) { return speed == base || reducedFrom(base); };

    ControllerState state = Disabled;
    state = WithFlag(state, Walking, comesFrom(stance.walkSpeed) || comesFrom(crouchSpeed) || comesFrom(zoomSpeed));
    state = WithFlag(state, Running, comesFrom(runSpeed));
    // A full sprint speed also needs `canAccelerate`; the reduced ones, such as 8.5 * 0.75 =
    // 6.375, do not.
    return WithFlag(state, Sprinting, (stance.canAccelerate && speed == sprintSpeed) || reducedFrom(sprintSpeed));
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
