/*
 * Turns the look axes into degrees once a frame, then splits them between the controller's body
 * and the camera hinge. Zoom does not go through the update: the button's events arrive at a
 * handler that is attached while the controller is enabled. `Initialize` must have set the
 * controller, and a hinge must be assigned, before the first update.
 */
#include "characters/legacy/FPCameraControl.h"

#include "core/input/InputReceiver.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime {

void FPCameraControl::Describe(TypeBuilder<FPCameraControl>& type) {
    type.Field("hinge", &FPCameraControl::hinge)
        .Field("sensitivity", &FPCameraControl::sensitivity)
        .FieldsOf(&FPCameraControl::look)
        .Field("invertRotation", &FPCameraControl::invertRotation)
        .Field("zoomHandleType", &FPCameraControl::zoomHandleType);
    DescribeZoom(type);
}

void FPCameraControl::Update() {
    ReadInput();
    ApplyRotation(CalculateRotation());
}

void FPCameraControl::ReadInput() {
    input = SystemModules::CameraSystems::ReadLookAxes();
}

Vec2 FPCameraControl::CalculateRotation() {
    // At a sensitivity of 175, a full axis held for a 0.02 s frame gives 3.5 degrees. The added
    // rotation is already in degrees, so it is neither scaled by time nor inverted, and the
    // exchange empties the cache so that it counts once.
    return input * sensitivity * invertRotation * Time::Delta() + std::exchange(addCustomRotationCache, Vec2());
}

void FPCameraControl::ApplyRotation(Vec2 degrees) {
    // Yaw turns the whole body, which makes the walking direction follow the view, while pitch
    // tilts the hinge alone and leaves the capsule upright.
    look.Yaw(GetController()->GetTransform(), degrees.x);
    look.Pitch(*hinge, degrees.y);
}

void FPCameraControl::RegisterInputActions() {
    InputReceiver::ZoomAction()->AddPressAndRelease(this, &FPCameraControl::ZoomAction);
}

void FPCameraControl::RemoveInputActions() {
    // Object and method must be the same pair as at registration.
    InputReceiver::ZoomAction()->RemovePressAndRelease(this, &FPCameraControl::ZoomAction);
}

void FPCameraControl::ZoomAction(const InputContext& context) {
    // The handle type is read at each event, so a change to it applies from the next press or
    // release.
    HandleZoomInput(context, zoomHandleType == InputHandleType::Hold);
}

} // namespace TarnwickFPSRuntime
