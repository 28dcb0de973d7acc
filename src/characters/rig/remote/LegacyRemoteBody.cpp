/*
 * Keeps a smoothed velocity in the body's own directions and writes it to the animator each frame,
 * with the ground and crouch states of the controller. The duplicator has no velocity of its own:
 * it has its target write the same speeds, under the same parameter names, to a second animator.
 */
#include "characters/rig/remote/LegacyRemoteBody.h"

using namespace engine;

namespace TarnwickFPSRuntime {

void RemoteBody::Describe(TypeBuilder<RemoteBody>& type) {
    type.Field("controller", &RemoteBody::controller)
        .Field("speedParameter", &RemoteBody::speedParameter)
        .Field("directionParameter", &RemoteBody::directionParameter)
        .Field("isGroundedParameter", &RemoteBody::isGroundedParameter)
        .Field("isCrouchingParameter", &RemoteBody::isCrouchingParameter)
        .Field("velocitySmooth", &RemoteBody::velocitySmooth);
}

void RemoteBody::OnCreate() {
    animator = GetComponent<Animator>();
}

void RemoteBody::OnUpdate() {
    VelocityPrcessing();
    ParametersProcessing();
}

void RemoteBody::VelocityPrcessing() {
    // A disabled controller stops the body at once, without smoothing.
    if (!controller->IsEnabled()) {
        deltaVelocity = {};
        return;
    }
    const Vec3 local = GetTransform().InverseTransformDirection(controller->GetVelocity());
    // Height is dropped and local z becomes y: a local velocity of (1, 5, 3) leads towards 1 to
    // the right and 3 ahead.
    deltaVelocity = Lerp(deltaVelocity, Vec3(local.x, local.z, 0.0f), velocitySmooth * Time::Delta());
}

void RemoteBody::WriteParameters(Animator& receiver, const Controller& source) const {
    receiver.SetFloat(speedParameter, deltaVelocity.y);
    receiver.SetFloat(directionParameter, deltaVelocity.x);
    receiver.SetBool(isGroundedParameter, source.IsGrounded());
    receiver.SetBool(isCrouchingParameter, source.IsCrouched());
}

void RemoteBodyDuplicator::Describe(TypeBuilder<RemoteBodyDuplicator>& type) {
    type.Field("target", &RemoteBodyDuplicator::target);
}

void RemoteBodyDuplicator::OnCreate() {
    animator = GetComponent<Animator>();
}

void RemoteBodyDuplicator::OnStart() {
    // Read once, so a controller that the target is given later does not change the ground and
    // crouch states used here.
    controller = target->GetController();
}

void RemoteBodyDuplicator::OnUpdate() {
    ParametersProcessing();
}

} // namespace TarnwickFPSRuntime
