#include "weapons/rig/RemoteBodyAnimator.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RemoteBodyAnimator::Describe(TypeBuilder<RemoteBodyAnimator>& type) {
    type.Base<BodyLocomotion>()
        .Field("inventorySystem", &RemoteBodyAnimator::inventorySystem)
        .Field("isEquippedParameter", &RemoteBodyAnimator::isEquippedParameter);
}

void RemoteBodyAnimator::OnUpdate() {
    BodyLocomotion::OnUpdate();
    animator->SetBool(isEquippedParameter, inventorySystem->IsEquipped());
}

} // namespace TarnwickFPSRuntime::SystemModules
