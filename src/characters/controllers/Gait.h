#pragma once

#include "characters/controllers/ControllerState.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// What a gait needs to know of its player at one moment.
struct Stance {
    engine::Vec2 input;
    float walkSpeed = 0.0f;
    bool canAccelerate = false;
    bool sprint = false; ///< The button is held.
    bool lightWalk = false;
    bool grounded = false;
    bool jumped = false;
    bool crouched = false;
    bool zooming = false;
};

/// A player's speeds in metres per second, which of them applies, and the state that goes with it.
struct Gait {
    /// The pace without a button held. Sprinting raises it by one; the light walk lowers `Run` to `Walk`.
    enum class DefaultSpeed { Walk, Run };
    friend engine::EnumNames NamesOf(DefaultSpeed) { return "Walk Run"; }

    /// Where the player may sprint, matched as an exact combination. `Side` alone allows pure sideways input only;
    /// beside one other direction it adds that one's diagonals. Forward, side and back together allow nothing.
    enum class AccelerationDirection { Disabled = 0, Forward = 1, Side = 2, Backword = 4, All = -1 };
    friend engine::EnumNames NamesOf(AccelerationDirection) { return "Disabled Forward Side Backword=4 All=-1"; }
    friend constexpr AccelerationDirection operator|(AccelerationDirection a, AccelerationDirection b) {
        return static_cast<AccelerationDirection>(static_cast<int>(a) | static_cast<int>(b));
    }

    static void Describe(engine::TypeBuilder<Gait>& type) { DescribeAs(type, "defaultSpeed"); }

    DefaultSpeed defaultSpeed = DefaultSpeed::Run;
    float runSpeed = 7.5f;
    float sprintSpeed = 8.5f;
    float crouchSpeed = 3.25f;
    float zoomSpeed = 4.0f;
    float crouchZoomSpeed = 2.5f;
    float backwardSpeedPercent = 0.5f; ///< Factor while any of the input points back.
    float sideSpeedPercent = 0.75f;    ///< Factor while it points purely sideways.
    AccelerationDirection accelerationDirection = AccelerationDirection::Forward;
    float runVelocityThreshold = 0.0f;    ///< The least *squared* speed for speeding up from `Walk`.
    float sprintVelocityThreshold = 0.0f; ///< The same from `Run`.
    engine::Curve accelerationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

    bool AllowsDirection(engine::Vec2 input) const;
    bool IsFastEnough(engine::Vec3 velocity) const;
    float TargetSpeed(const Stance& stance) const;
    /// Bends a smoothed speed that lies between `speed` and the accelerated one along the curve: the sprint speed, or
    /// from `Walk` the run speed.
    float ShapeAcceleration(float smoothedSpeed, float speed) const;
    /// The state for a speed that `TargetSpeed` gave.
    ControllerState StateAt(float speed, const Stance& stance) const;

protected:
    /// The older controllers store the same fields, one of them under another name.
    template <class T>
    static void DescribeAs(engine::TypeBuilder<T>& type, const char* defaultSpeedName) {
        type.Field(defaultSpeedName, &Gait::defaultSpeed)
            .Field("runSpeed", &Gait::runSpeed)
            .Field("sprintSpeed", &Gait::sprintSpeed)
            .Field("crouchSpeed", &Gait::crouchSpeed)
            .Field("zoomSpeed", &Gait::zoomSpeed)
            .Field("crouchZoomSpeed", &Gait::crouchZoomSpeed)
            .Field("backwardSpeedPercent", &Gait::backwardSpeedPercent)
            .Field("sideSpeedPercent", &Gait::sideSpeedPercent)
            .Field("accelerationDirection", &Gait::accelerationDirection)
            .Field("runVelocityThreshold", &Gait::runVelocityThreshold)
            .Field("sprintVelocityThreshold", &Gait::sprintVelocityThreshold)
            .Field("accelerationCurve", &Gait::accelerationCurve);
    }

private:
    float AcceleratedSpeed() const { return defaultSpeed == DefaultSpeed::Run ? sprintSpeed : runSpeed; }
    float ForwardSpeed(const Stance& stance) const;
    ControllerState MovementFlags(float speed, const Stance& stance) const;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
