/*
 * Turns look input into a smoothed pitch on a hinge and a smoothed turn of a body. `Pitch` stores
 * a wished angle and lets a stored rotation chase it, while `Yaw` smooths the turn itself, so each
 * keeps its own state from frame to frame.
 */
#include "characters/cameras/Look.h"

#include "characters/controllers/Transitions.h"
#include "core/input/InputReceiver.h"
#include "game_events/PlayerBridge.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

Vec2 ReadLookAxes() {
    if (*Gravelhorn::Scripts::PlayerBridge::FreezeCameraRot) {
        return {};
    }
    return {InputReceiver::CameraHorizontalAction()->ReadValue(), InputReceiver::CameraVerticalAction()->ReadValue()};
}

void Look::Describe(TypeBuilder<Look>& type) {
    type.Field("rotationSmooth", &Look::rotationSmooth)
        .Field("clampVerticalRotation", &Look::clampVerticalRotation)
        .Field("verticalRotationLimits", &Look::verticalRotationLimits);
}

void Look::Pitch(Transform& hinge, float degrees) {
    desiredPitch += degrees;
    // The wish is limited, not the smoothed rotation. With a limit of 90, a push of 10 from 85
    // stores 90, so looking back down starts at once with no overshoot to undo.
    if (clampVerticalRotation) {
        desiredPitch = Clamp(desiredPitch, verticalRotationLimits.x, verticalRotationLimits.y);
    }
    ySmoothRotation = Slerp(ySmoothRotation, AngleAxis(desiredPitch, Axis::Left), rotationSmooth.y * Time::Delta());
    hinge.SetLocalRotation(ySmoothRotation);
}

void Look::Yaw(Transform& body, float degrees) {
    // Without time the last turn never fades, and repeating it would spin the body.
    if (Time::Delta() <= 0.0f) {
        return;
    }
    Approach(xSmoothAngle, degrees, rotationSmooth.x);
    body.Rotate(Axis::Up * xSmoothAngle);
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
