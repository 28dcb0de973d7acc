/*
 * Moves each hand's goal towards its target by easing a pose kept in Progress, one per hand, so
 * the two hands start, lag and stop independently.
 */
#include "characters/rig/HandsIK.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void HandsIK::Describe(TypeBuilder<HandsIK>& type) {
    type.Base<InverseKinematic>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/IK/Hands IK"))
        .Field("leftHandTarget", &HandsIK::leftHandTarget)
        .Field("leftHandWeight", &HandsIK::leftHandWeight)
        .Field("leftHandSmooth", &HandsIK::leftHandSmooth)
        .Field("rightHandTarget", &HandsIK::rightHandTarget)
        .Field("rightHandWeight", &HandsIK::rightHandWeight)
        .Field("rightHandSmooth", &HandsIK::rightHandSmooth);
}

void HandsIK::OnCalculateIK(int /*layerIndex*/) {
    CalculateLeftHandIK();
    CalculateRightHandIK();
}

void HandsIK::CalculateLeftHandIK() {
    leftHand.Follow(GetAnimator()->Goal(Limb::LeftHand), leftHandTarget, leftHandWeight, leftHandSmooth);
}

void HandsIK::CalculateRightHandIK() {
    rightHand.Follow(GetAnimator()->Goal(Limb::RightHand), rightHandTarget, rightHandWeight, rightHandSmooth);
}

void HandsIK::Progress::Follow(IkGoal& goal, Ref<Transform> target, float weight, float rate) {
    if (!target) {
        underWay = false;
        return;
    }
    goal.positionWeight = goal.rotationWeight = weight;
    // The zero weight is already in the goal, which releases the hand; there is nothing to ease.
    if (weight <= 0.0f) {
        return;
    }
    // The exchange returns the old flag, so only the first pass of a reach copies the goal's pose;
    // easing then starts there and not where an earlier reach ended.
    if (!std::exchange(underWay, true)) {
        position = goal.position;
        rotation = goal.rotation;
    }
    // At a rate of 10 and a 0.02 s frame, the hand covers 0.2 of what is left.
    goal.position = position = Lerp(position, target->Position(), rate * Time::Delta());
    goal.rotation = rotation = Slerp(rotation, target->Rotation(), rate * Time::Delta());
}

} // namespace TarnwickFPSRuntime::SystemModules
