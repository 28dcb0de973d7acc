#pragma once

#include "characters/legacy/FPCharacterController.h"
#include "core/values/AnimatorParameter.h"
#include "engine/animation/Animator.h"

namespace TarnwickFPSRuntime {

/// The third-person body of the older controller: tells the animator beside it, each frame, how the player moves.
class RemoteBody : public engine::Component {
public:
    using Controller = SystemModules::ControllerModules::FPCharacterController;

    static void Describe(engine::TypeBuilder<RemoteBody>& type);

    /// Sets the four parameters on any animator, with the ground and the crouch as `source` has them.
    void WriteParameters(engine::Animator& receiver, const Controller& source) const;

    engine::Ref<Controller> GetController() const { return controller; }
    void SetController(engine::Ref<Controller> value) { controller = value; }
    const CoreModules::AnimatorParameter& GetSpeedParameter() const { return speedParameter; }
    void SetSpeedParameter(CoreModules::AnimatorParameter value) { speedParameter = std::move(value); }
    const CoreModules::AnimatorParameter& GetDirectionParameter() const { return directionParameter; }
    void SetDirectionParameter(CoreModules::AnimatorParameter value) { directionParameter = std::move(value); }
    const CoreModules::AnimatorParameter& GetIsGroundedParameter() const { return isGroundedParameter; }
    void SetIsGroundedParameter(CoreModules::AnimatorParameter value) { isGroundedParameter = std::move(value); }
    const CoreModules::AnimatorParameter& GetIsCrouchingParameter() const { return isCrouchingParameter; }
    void SetIsCrouchingParameter(CoreModules::AnimatorParameter value) { isCrouchingParameter = std::move(value); }
    float GetVelocitySmooth() const { return velocitySmooth; }
    void SetVelocitySmooth(float value) { velocitySmooth = value; }
    engine::Ref<engine::Animator> GetAnimator() const { return animator; }
    void SetAnimator(engine::Ref<engine::Animator> value) { animator = value; }
    engine::Vec3 GetDeltaVelocity() const { return deltaVelocity; }
    void SetDeltaVelocity(engine::Vec3 value) { deltaVelocity = value; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual void VelocityPrcessing();
    virtual void ParametersProcessing() { WriteParameters(*animator, *controller); }

private:
    engine::Ref<Controller> controller; ///< Must be set.
    CoreModules::AnimatorParameter speedParameter = "Speed";
    CoreModules::AnimatorParameter directionParameter = "Direction";
    CoreModules::AnimatorParameter isGroundedParameter = "IsGrounded";
    CoreModules::AnimatorParameter isCrouchingParameter = "IsCrouching";
    float velocitySmooth = 0.9f; ///< Per second.

    engine::Ref<engine::Animator> animator;
    engine::Vec3 deltaVelocity; ///< x is to the right and y ahead, in metres per second.
};

/// Has a second animator move as a `RemoteBody` does.
class RemoteBodyDuplicator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RemoteBodyDuplicator>& type);

    engine::Ref<RemoteBody> GetRemoteBodyTarget() const { return target; }
    void SetRemoteBodyTarget(engine::Ref<RemoteBody> value) { target = value; }
    engine::Ref<engine::Animator> GetAnimator() const { return animator; }
    void SetAnimator(engine::Ref<engine::Animator> value) { animator = value; }
    engine::Ref<RemoteBody::Controller> GetController() const { return controller; }
    void SetController(engine::Ref<RemoteBody::Controller> value) { controller = value; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    virtual void ParametersProcessing() { target->WriteParameters(*animator, *controller); }

private:
    engine::Ref<RemoteBody> target; ///< Must be set.

    engine::Ref<engine::Animator> animator;
    engine::Ref<RemoteBody::Controller> controller; ///< The target's, as of the start.
};

} // namespace TarnwickFPSRuntime
