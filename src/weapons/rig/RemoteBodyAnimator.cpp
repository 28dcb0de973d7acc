/*
 * Adds an equipped flag to the animation that BodyLocomotion drives, copying it from the inventory
 * into the animator on every update.
 */
#include "weapons/rig/RemoteBodyAnimator.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RemoteBodyAnimator::Describe(TypeBuilder<RemoteBodyAnimator>& type) {
    type.Base<BodyLocomotion>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Remote Body/Remote Body Animator"))
        .Field("inventorySystem", &RemoteBodyAnimator::inventorySystem)
        .Field("isEquippedParameter", &RemoteBodyAnimator::isEquippedParameter);
}

void RemoteBodyAnimator::OnUpdate() {
    // The override replaces the base update, so without this call the locomotion part would no
    // longer run.
    BodyLocomotion::OnUpdate();
    animator->SetBool(isEquippedParameter, inventorySystem->IsEquipped());
}

} // namespace TarnwickFPSRuntime::SystemModules
