#pragma once

#include "core/values/AnimatorParameter.h"
#include "core/values/AnimatorState.h"
#include "core/values/CallbackEvent.h"
#include "weapons/animation/EquippableObjectAnimationSystem.h"

namespace engine {
class Animator;
}
namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
class PlayerController;
}

namespace TarnwickFPSRuntime::WeaponModules {

/// Keeps the animator on a first-person object in step with the movement of the player among its parents.
class HandsAnimatorSystem : public SystemModules::EquippableObjectAnimationSystem {
public:
    using Parameter = CoreModules::AnimatorParameter;
    using State = CoreModules::AnimatorState;
    /// Plays the state in its `arg` whenever another component raises the named event.
    using StateEvent = CoreModules::CallbackEvent<State>;

    static void Describe(engine::TypeBuilder<HandsAnimatorSystem>& type);

    /// Over the state's own time, on its own layer.
    void CrossFadeAnimation(const State& state);

    // These write to the animator.
    virtual void UpdateAnimatorParameters();
    virtual void SetSpeedParameter(float value);
    virtual void SetGroundedParameter(bool value);
    virtual void SetCrouchedParameter(bool value);
    virtual void SetSprintingParameter(bool value);

    // These choose the parameters that are written.
    const Parameter& GetSpeedParameter() const { return speedParameter; }
    void SetSpeedParameter(Parameter value) { speedParameter = std::move(value); }
    const Parameter& GetIsGroundedParameter() const { return isGroundedParameter; }
    void SetIsGroundedParameter(Parameter value) { isGroundedParameter = std::move(value); }
    const Parameter& GetIsCrouchingParameter() const { return isCrouchingParameter; }
    void SetIsCrouchingParameter(Parameter value) { isCrouchingParameter = std::move(value); }
    const Parameter& GetIsSprintingParameter() const { return isSprintingParameter; }
    void SetIsSprintingParameter(Parameter value) { isSprintingParameter = std::move(value); }

protected:
    /// An override calls this first.
    void OnCreate() override;
    void OnUpdate() override { UpdateAnimatorParameters(); }

    /// The wirings must be stored fields: they stay subscribed for as long as they live.
    void Register(const std::vector<StateEvent>& wirings);

    engine::Ref<engine::Animator> animator;
    engine::Ref<SystemModules::ControllerSystems::PlayerController> controller;

private:
    Parameter speedParameter = "Speed";
    Parameter isGroundedParameter = "IsGrounded";
    Parameter isCrouchingParameter = "IsCrouching";
    Parameter isSprintingParameter = "IsSprinting";
};

/// Hands that are taken out by their animator's first state, put away by a trigger, and otherwise wired in data.
class WiredAnimatorSystem : public HandsAnimatorSystem {
public:
    static void Describe(engine::TypeBuilder<WiredAnimatorSystem>& type);

    void PlayPullAnimation() override {}
    void PlayPushAnimation() override;
    void PlayAnimationState(const State& state) { CrossFadeAnimation(state); }

protected:
    void OnCreate() override;

private:
    Parameter pushParameter = "Push";
    std::vector<StateEvent> stateEvents;
};

/// Wire its swing to the attack system's `OnAttackCallback`.
class MeleeAnimatorSystem final : public WiredAnimatorSystem {
public:
    static void Describe(engine::TypeBuilder<MeleeAnimatorSystem>& type);
};

/// Wire its throw to the throw system's `OnThrowStarted` or `OnAnimationTimeStartedCallback`.
class GrenadeAnimatorSystem final : public WiredAnimatorSystem {};

} // namespace TarnwickFPSRuntime::WeaponModules
