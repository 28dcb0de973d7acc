#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

/// The two look axes; zero while the player bridge freezes the camera.
engine::Vec2 ReadLookAxes();

/// Smooths a first-person view's turning, and limits its pitch. Both turns are to be called once a frame.
class Look {
public:
    static void Describe(engine::TypeBuilder<Look>& type);

    engine::Vec2 rotationSmooth{20.0f}; ///< Rates per second: x for yaw, y for pitch.
    bool clampVerticalRotation = true;
    engine::Vec2 verticalRotationLimits{-90.0f, 90.0f}; ///< Degrees; positive looks up.

    /// Raises the wished pitch by `degrees`, and has the hinge follow it.
    void Pitch(engine::Transform& hinge, float degrees);
    /// Turns the body about its own up. It is each frame's turn that is smoothed, not the heading.
    void Yaw(engine::Transform& body, float degrees);
    engine::Quat HingeRotation() const { return ySmoothRotation; }

private:
    float desiredPitch = 0.0f;
    engine::Quat ySmoothRotation;
    float xSmoothAngle = 0.0f;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
