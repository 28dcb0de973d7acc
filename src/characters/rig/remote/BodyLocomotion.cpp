/*
 * Each frame splits the controller's velocity into smoothed speeds to the right and ahead, then
 * writes them to the animator with the ground, crouch and jump states. The smoothing runs first,
 * so that the animator gets this frame's speeds.
 */
#include "characters/rig/remote/BodyLocomotion.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void BodyLocomotion::Describe(TypeBuilder<BodyLocomotion>& type) {
    type.Field("controller", &BodyLocomotion::controller)
        .Field("speedParameter", &BodyLocomotion::speedParameter)
        .Field("directionParameter", &BodyLocomotion::directionParameter)
        .Field("isCrouchedParameter", &BodyLocomotion::isCrouchedParameter)
        .Field("isGroundedParameter", &BodyLocomotion::isGroundedParameter)
        .Field("isJumpedParameter", &BodyLocomotion::isJumpedParameter)
        .Field("velocitySmooth", &BodyLocomotion::velocitySmooth);
}

void BodyLocomotion::OnCreate() {
    animator = GetComponent<Animator>();
}

void BodyLocomotion::OnUpdate() {
    SmoothVelocity();
    animator->SetFloat(speedParameter, deltaVelocity.y);
    animator->SetFloat(directionParameter, deltaVelocity.x);
    animator->SetBool(isGroundedParameter, controller->IsGrounded());
    animator->SetBool(isCrouchedParameter, controller->IsCrouched());
    if (controller->IsJumped()) {
        animator->SetTrigger(isJumpedParameter);
    }
}

void BodyLocomotion::SmoothVelocity() {
    const Vec3 velocity = controller->GetVelocity();
    // At or below the threshold the speeds drop to zero at once, so a player who has stopped
    // leaves no slow tail of walking.
    if (Length(velocity) <= VELOCITY_RATIO) {
        deltaVelocity = {};
        return;
    }
    const Vec3 wanted(Dot(velocity, controller->GetRightDirection()), Dot(velocity, controller->GetForwardDirection()),
                      0.0f);
    // At 60 frames a second the default rate gives a share of 12.5 / 60, about 0.21: from rest
    // towards 3 m/s ahead, the first frame reaches about 0.63.
    deltaVelocity = Lerp(deltaVelocity, wanted, velocitySmooth * Time::Delta());
}

} // namespace TarnwickFPSRuntime::SystemModules
