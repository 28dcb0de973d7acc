/*
 * Combines the sprint and light-walk buttons, the body's condition and the camera's zoom into the
 * stance from which the gait picks speed and state. The button handlers store wishes, and a sprint
 * press also ends a crouch; the speed and state calculations read those wishes later through
 * GetStance. The camera must be set before the first update.
 */
#include "characters/controllers/PlayerController.h"

#include "characters/cameras/PlayerCamera.h"
#include "core/input/InputReceiver.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

void PlayerController::Describe(TypeBuilder<PlayerController>& type) {
    type.Base<ActorController>()
        .Field("playerCamera", &PlayerController::playerCamera)
        .FieldsOf(&PlayerController::gait)
        .Method("BreakSprint", &PlayerController::BreakSprint);
}

CoreModules::PlayerStats PlayerController::GetPlayerStats() const {
    return {.speed = GetSpeed(),
            .inputVector = GetControlInput(),
            .velocity = GetVelocity(),
            .state = ToString(controllerState),
            .isGrounded = IsGrounded(),
            .isMoving = IsMoving(),
            .isCrouched = IsCrouched()};
}

bool PlayerController::CanAccelerate() const {
    // Tests the body's own velocity, not the target speed, so holding the button is not enough to
    // start a sprint.
    return gait.IsFastEnough(GetVelocity()) && !IsCrouched() && !playerCamera->IsZooming() &&
           CheckAccelerationDirection();
}

void PlayerController::OnUpdate() {
    ActorController::OnUpdate();
    // Runs after the base update, so the state is computed from the input and speed which that
    // update left.
    CalculateState();
}

void PlayerController::SmoothingSpeed(float& value, float rate) {
    ActorController::SmoothingSpeed(value, rate);
    // The usual smoothing has already run; a sprint that is in effect then reshapes its result in
    // relation to the target speed.
    if (isSprint && CanAccelerate()) {
        value = gait.ShapeAcceleration(value, GetSpeed());
    }
}

void PlayerController::RegisterInputActions() {
    ActorController::RegisterInputActions();
    InputReceiver::SprintAction()->AddPressAndRelease(this, &PlayerController::OnSprintAction);
    InputReceiver::LightWalkAction()->AddPressAndRelease(this, &PlayerController::OnLightWalkAction);
}

void PlayerController::RemoveInputActions() {
    ActorController::RemoveInputActions();
    // Removes the same pairs that were added, so neither handler stays bound to this object.
    InputReceiver::SprintAction()->RemovePressAndRelease(this, &PlayerController::OnSprintAction);
    InputReceiver::LightWalkAction()->RemovePressAndRelease(this, &PlayerController::OnLightWalkAction);
}

Stance PlayerController::GetStance() const {
    return {.input = GetControlInput(),
            .walkSpeed = GetWalkSpeed(),
            .canAccelerate = CanAccelerate(),
            .sprint = isSprint,
            .lightWalk = isLightWalk,
            .grounded = IsGrounded(),
            .jumped = IsJumped(),
            .crouched = IsCrouched(),
            .zooming = playerCamera->IsZooming()};
}

void PlayerController::OnSprintAction(const InputContext& input) {
    isSprint = input.phase == InputPhase::Performed;
    if (isSprint) {
        // CanAccelerate refuses while crouched, so a sprint press first asks to stand up.
        // Releasing the button does not crouch again.
        Crouch(false);
    }
}

void PlayerController::OnLightWalkAction(const InputContext& input) {
    isLightWalk = input.phase == InputPhase::Performed;
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
