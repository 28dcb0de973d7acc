/*
 * Eases a look point towards the target on each pass and gives it to the animator.
 */
#include "characters/rig/BodyIK.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void BodyIK::Describe(TypeBuilder<BodyIK>& type) {
    type.Base<InverseKinematic>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/IK/Body IK"))
        .Field("target", &BodyIK::target)
        .Field("smoothTime", &BodyIK::smoothTime);
    DescribeWeights(type);
}

void BodyIK::OnCalculateIK(int /*layerIndex*/) {
    // At the default rate of 15 and a 0.02 s frame, the point covers 0.3 of the remaining gap.
    ikPosition = Lerp(ikPosition, target->Position(), smoothTime * Time::Delta());
    GetAnimator()->LookAt(ikPosition, Weights());
}

} // namespace TarnwickFPSRuntime::SystemModules
