/*
 * Pitches the hinge and yaws the body from the control input, and moves the hinge down and up as
 * the player crouches and stands. The inherited late update drives the two rotation steps, while
 * the controller's crouching callback drives the height. Both heights are measured in `OnStart`,
 * so the hinge must be at its standing height by then.
 */
#include "characters/cameras/FirstPersonCamera.h"

#include "characters/controllers/PlayerController.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void FirstPersonCamera::Describe(TypeBuilder<FirstPersonCamera>& type) {
    type.Base<PlayerCamera>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Camera/First Person Camera"))
        .FieldsOf(&FirstPersonCamera::look)
        .Field("crouchHeightPercent", &FirstPersonCamera::crouchHeightPercent);
}

void FirstPersonCamera::Restore() {
    PlayerCamera::Restore();
    // Before `OnStart` there is no standing height to return to, and the hinge stays where it is.
    if (defaultCameraHeight) {
        SetHingeHeight(*defaultCameraHeight);
    }
}

void FirstPersonCamera::OnStart() {
    GetPlayerController()->OnCrouchingCallback.Add(this, &FirstPersonCamera::CameraCrouchProcessing);
    const float bodyHeight = GetPlayerController()->CopyBounds().height;
    defaultCameraHeight = GetHinge()->LocalPosition().y;
    // The hinge drops by as much as the body shrinks. With a body of 2, a percentage of 0.6 and a
    // hinge at 1.7, it goes down by 0.8 to 0.9.
    crouchCameraHeight = *defaultCameraHeight - (bodyHeight - bodyHeight * crouchHeightPercent);
}

void FirstPersonCamera::ApplyCameraRotation(Transform& pivot) {
    look.Pitch(pivot, GetControlInput().y * Time::Delta());
}

void FirstPersonCamera::ApplyTargetRotation(Transform& body) {
    look.Yaw(body, GetControlInput().x * Time::Delta());
    GetHinge()->SetLocalRotation(look.HingeRotation());
}

void FirstPersonCamera::CameraCrouchProcessing(bool crouch, float progress) {
    // Each call blends from the present height, not from where the crouch began, so calls
    // compound: from 1.7 towards 0.9, a progress of 0.5 gives 1.3 and a second 0.5 gives 1.1. A
    // progress of 1 lands on the target.
    SetHingeHeight(Lerp(GetHinge()->LocalPosition().y, crouch ? crouchCameraHeight : *defaultCameraHeight, progress));
}

void FirstPersonCamera::SetHingeHeight(float height) {
    const Vec3 position = GetHinge()->LocalPosition();
    GetHinge()->SetLocalPosition({position.x, height, position.z});
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
