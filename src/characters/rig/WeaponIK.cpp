/*
 * Each animation pass moves the weapon holder to the right shoulder and along the aim, then has
 * the subclass choose the weapon in hand, whose grips become the goals of the hands. Showing a
 * weapon can start a routine that raises `handWeights` from 0 to 1 over several frames, and the
 * passes read that value as they go.
 */
#include "characters/rig/WeaponIK.h"

#include "characters/rig/InverseKinematic.h"
#include "core/utilities/TarnwickExtension.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

/// The hands close in over the length of the state that this layer of the animator plays.
constexpr int ArmsLayer = 1;

} // namespace

void WeaponIK::WeaponSettings::Describe(TypeBuilder<WeaponSettings>& type) {
    type.Field("weapon", &WeaponSettings::weapon)
        .Field("rightHand", &WeaponSettings::rightHand)
        .Field("leftHand", &WeaponSettings::leftHand);
}

void WeaponIK::Describe(TypeBuilder<WeaponIK>& type) {
    type.Field("body", &WeaponIK::body)
        .Field("targetsHolder", &WeaponIK::targetsHolder)
        .Field("lookTarget", &WeaponIK::lookTarget)
        .Field("selectState", &WeaponIK::selectState)
        .Field("selectTime", &WeaponIK::selectTime)
        .Method("DiactivateAllWeapons", &WeaponIK::DiactivateAllWeapons);
}

void WeaponIK::OnCreate() {
    animator = GetComponent<Animator>();
    rightShoulder = animator->Bone(HumanBone::RightShoulder);
}

void WeaponIK::OnIkPass(int /*layer*/) {
    // The holder carries the grips, so it is placed first; the other way round, the hands would
    // reach for where the grips were before.
    SholderHandler();
    HandIK();
}

void WeaponIK::SholderHandler() {
    const Vec3 offset = body ? GetTransform().Position() - body->Position() : Vec3();
    targetsHolder->SetPose(rightShoulder->Position() + offset, LookRotation(lookTarget->Forward()));
}

void WeaponIK::HandIKHandle(const WeaponSettings& settings) {
    PlaceHand(Limb::LeftHand, settings.GetLeftHand());
    PlaceHand(Limb::RightHand, settings.GetRightHand());
}

void WeaponIK::PlaceHand(Limb limb, Ref<Transform> grip) {
    IkGoal& goal = animator->Goal(limb);
    if (grip) {
        ReachFor(goal, grip->Position(), grip->Rotation(), handWeights);
    } else {
        // Zero weights leave the limb to the animation, whatever pose the goal still holds.
        goal.positionWeight = goal.rotationWeight = 0.0f;
    }
}

void WeaponIK::ActiveWeapon(const WeaponSettings& settings) {
    // Comes before the weapon is shown, since it hides that one too.
    DiactivateAllWeapons();
    settings.GetWeapon()->SetActive(true);
    if (!selectState.GetName().empty()) {
        CoreModules::TarnwickExtension::CrossFadeInFixedTime(animator, selectState);
        coroutineObject.Start(&WeaponIK::IKSmoothWeight, /*force*/ true);
    }
}

void WeaponIK::DisableWeapon(const WeaponSettings& settings) {
    settings.GetWeapon()->SetActive(false);
}

Routine WeaponIK::IKSmoothWeight() {
    const float length = animator->CurrentState(ArmsLayer).length;
    for (float time = 0.0f; time < length; time += Time::Delta()) {
        // With the default exponent of 3.5, half of the time gives a weight of about 0.09 and nine
        // tenths of it about 0.69.
        handWeights = time > 0.0f ? std::pow(time / length, selectTime) : 0.0f;
        co_yield NextFrame();
    }
    // The loop stops short of the full length, and a length of zero skips it, so the full weight
    // is set here.
    handWeights = 1.0f;
}

} // namespace TarnwickFPSRuntime::SystemModules
