/*
 * Writes a fixed value to an animator parameter at one chosen moment of a state's life, and, in a
 * separate component, turns off an animator's events. The state callbacks all forward to
 * `WriteAt`, naming their own moment, and it drops those that do not match the configured one.
 * Nothing is remembered between calls, so a write depends only on the fields.
 */
#include "characters/rig/AnimatorHelpers.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void UpdateParameter::Describe(TypeBuilder<UpdateParameter>& builder) {
    builder.Base<StateBehaviour>()
        .Field("callback", &UpdateParameter::callback)
        .Field("type", &UpdateParameter::type)
        .Field("parameter", &UpdateParameter::parameter)
        .Field("floatValue", &UpdateParameter::floatValue)
        .Field("intValue", &UpdateParameter::intValue)
        .Field("boolValue", &UpdateParameter::boolValue);
}

void UpdateParameter::OnStateEnter(Animator& animator, const StateInfo&) {
    WriteAt(Callback::OnStateEnter, animator);
}

void UpdateParameter::OnStateUpdate(Animator& animator, const StateInfo&) {
    WriteAt(Callback::OnStateUpdate, animator);
}

void UpdateParameter::OnStateExit(Animator& animator, const StateInfo&) {
    WriteAt(Callback::OnStateExit, animator);
}

void UpdateParameter::OnStateMove(Animator& animator, const StateInfo&) {
    WriteAt(Callback::OnStateMove, animator);
}

void UpdateParameter::OnStateIK(Animator& animator, const StateInfo&) {
    WriteAt(Callback::OnStateIK, animator);
}

void UpdateParameter::OnStateMachineEnter(Animator& animator) {
    WriteAt(Callback::OnStateMachineEnter, animator);
}

void UpdateParameter::OnStateMachineExit(Animator& animator) {
    WriteAt(Callback::OnStateMachineExit, animator);
    Log::Info("Exit");
}

// With `callback` set to `OnStateExit`, `type` to `Int` and `intValue` to 3, entering and updating
// return at the first test, and leaving the state writes 3. With `OnStateUpdate`, the value is
// written again on every update, over whatever else has set it meanwhile.
void UpdateParameter::WriteAt(Callback moment, Animator& animator) const {
    if (moment != callback) {
        return;
    }
    switch (type) {
    case ParameterKind::Float: animator.SetFloat(parameter, floatValue); break;
    case ParameterKind::Int: animator.SetInt(parameter, intValue); break;
    // A trigger shares the boolean branch, so `boolValue` decides what is written to it as well.
    case ParameterKind::Bool:
    case ParameterKind::Trigger: animator.SetBool(parameter, boolValue); break;
    }
}

void AnimatorEventDisabler::Describe(TypeBuilder<AnimatorEventDisabler>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Animator Utilities/Animation Event Disabler"));
}

// Needs an `Animator` on the same object.
void AnimatorEventDisabler::OnCreate() {
    GetComponent<Animator>()->SetFireEvents(false);
}

} // namespace TarnwickFPSRuntime::SystemModules
