/*
 * Feeds a first-person object's animator from two sides: each update copies the player's movement
 * into animator parameters, and wired events cross-fade to animator states. OnCreate finds the
 * animator and controller that the rest relies on, so it runs before a subclass subscribes. The
 * wired subclass adds its own events and a trigger for putting the object away.
 */
#include "weapons/animation/HandsAnimatorSystem.h"

#include "characters/controllers/PlayerController.h"
#include "core/utilities/TarnwickExtension.h"
#include "engine/animation/Animator.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules::ControllerSystems;

namespace TarnwickFPSRuntime::WeaponModules {

void HandsAnimatorSystem::Describe(TypeBuilder<HandsAnimatorSystem>& type) {
    type.Base<EquippableObjectAnimationSystem>()
        .Requires<Animator>()
        .Field("speedParameter", &HandsAnimatorSystem::speedParameter)
        .Field("isGroundedParameter", &HandsAnimatorSystem::isGroundedParameter)
        .Field("isCrouchingParameter", &HandsAnimatorSystem::isCrouchingParameter)
        .Field("isSprintingParameter", &HandsAnimatorSystem::isSprintingParameter);
}

void HandsAnimatorSystem::OnCreate() {
    animator = GetComponent<Animator>();
    controller = GetComponentInParent<PlayerController>();
}

void HandsAnimatorSystem::Register(const std::vector<StateEvent>& wirings) {
    for (const StateEvent& wiring : wirings) {
        // The wiring is taken by reference because a subscription lasts only as long as its
        // wiring; a local copy would be gone after one pass.
        wiring.RegisterCallback(this, &HandsAnimatorSystem::CrossFadeAnimation);
    }
}

void HandsAnimatorSystem::CrossFadeAnimation(const State& state) {
    CoreModules::TarnwickExtension::CrossFadeInFixedTime(animator, state);
}

void HandsAnimatorSystem::UpdateAnimatorParameters() {
    // Each value goes through its virtual setter, so a subclass can alter one without repeating
    // the others.
    SetSpeedParameter(controller->GetSpeed());
    SetGroundedParameter(controller->IsGrounded());
    SetCrouchedParameter(controller->IsCrouched());
    SetSprintingParameter(controller->HasState(ControllerState::Sprinting));
}

void HandsAnimatorSystem::SetSpeedParameter(float value) {
    animator->SetFloat(speedParameter, value);
}

void HandsAnimatorSystem::SetGroundedParameter(bool value) {
    animator->SetBool(isGroundedParameter, value);
}

void HandsAnimatorSystem::SetCrouchedParameter(bool value) {
    animator->SetBool(isCrouchingParameter, value);
}

void HandsAnimatorSystem::SetSprintingParameter(bool value) {
    animator->SetBool(isSprintingParameter, value);
}

void WiredAnimatorSystem::Describe(TypeBuilder<WiredAnimatorSystem>& type) {
    type.Base<HandsAnimatorSystem>()
        .Field("pushParameter", &WiredAnimatorSystem::pushParameter)
        .Field("stateEvents", &WiredAnimatorSystem::stateEvents);
}

void WiredAnimatorSystem::OnCreate() {
    HandsAnimatorSystem::OnCreate();
    // Comes after the base call, since a raised event leads straight to CrossFadeAnimation, which
    // needs the animator.
    Register(stateEvents);
}

void WiredAnimatorSystem::PlayPushAnimation() {
    animator->SetTrigger(pushParameter);
}

void MeleeAnimatorSystem::Describe(TypeBuilder<MeleeAnimatorSystem>& type) {
    type.Base<WiredAnimatorSystem>().With(
        ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Animation/Melee Animator System"));
}

} // namespace TarnwickFPSRuntime::WeaponModules
