#pragma once

#include "core/values/AnimatorParameter.h"
#include "engine/animation/Animator.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Writes a fixed value into a parameter at one moment in the life of the state or group that carries it.
class UpdateParameter final : public engine::StateBehaviour {
public:
    enum class Callback {
        OnStateMachineEnter,
        OnStateMachineExit,
        OnStateEnter,
        OnStateExit,
        OnStateIK,
        OnStateMove,
        OnStateUpdate
    };

    friend engine::EnumNames NamesOf(Callback) {
        return "OnStateMachineEnter OnStateMachineExit OnStateEnter OnStateExit OnStateIK OnStateMove OnStateUpdate";
    }

    static void Describe(engine::TypeBuilder<UpdateParameter>& builder);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateMove(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateIK(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateMachineEnter(engine::Animator& animator) override;
    void OnStateMachineExit(engine::Animator& animator) override;

private:
    void WriteAt(Callback moment, engine::Animator& animator) const;

    Callback callback = Callback::OnStateEnter;
    engine::ParameterKind type{}; ///< Says which of the three values is written. Until it is set, none is.
    CoreModules::AnimatorParameter parameter;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false; ///< For a trigger: true sets it, false resets it.
};

/// Keeps the clips of the animator beside it from making their calls: for a body that only mirrors another.
class AnimatorEventDisabler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimatorEventDisabler>& type);

private:
    void OnCreate() override;
};

} // namespace TarnwickFPSRuntime::SystemModules
