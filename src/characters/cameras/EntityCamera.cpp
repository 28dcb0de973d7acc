/*
 * Hands the hinge and then the target to the rotation steps that a subclass supplies, once per
 * late update.
 */
#include "characters/cameras/EntityCamera.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void EntityCamera::Describe(TypeBuilder<EntityCamera>& type) {
    type.Field("hinge", &EntityCamera::hinge)
        .Field("target", &EntityCamera::target)
        .Method("Restore", &EntityCamera::Restore);
}

void EntityCamera::Restore() {
    hinge->SetLocalRotation(Quat());
}

void EntityCamera::OnLateUpdate() {
    // The order matters to `FirstPersonCamera`, whose target step finishes by setting the hinge's
    // rotation.
    ApplyCameraRotation(*hinge);
    ApplyTargetRotation(*target);
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
