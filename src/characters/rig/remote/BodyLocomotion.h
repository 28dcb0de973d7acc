#pragma once

#include "characters/controllers/PlayerController.h"
#include "core/values/AnimatorParameter.h"
#include "engine/animation/Animator.h"

namespace TarnwickFPSRuntime::SystemModules {

/// The base of the third-person bodies that follow a `PlayerController`: tells the animator beside it, each frame, how
/// the player moves.
class BodyLocomotion : public engine::Component {
public:
    /// Metres per second up to which the body stands.
    static constexpr float VELOCITY_RATIO = 0.025f;

    static void Describe(engine::TypeBuilder<BodyLocomotion>& type);

protected:
    BodyLocomotion() = default;

    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<ControllerSystems::PlayerController> controller; ///< Must be set.
    engine::Ref<engine::Animator> animator;

private:
    void SmoothVelocity();

    CoreModules::AnimatorParameter speedParameter = "Speed";
    CoreModules::AnimatorParameter directionParameter = "Direction";
    CoreModules::AnimatorParameter isCrouchedParameter = "IsCrouched";
    CoreModules::AnimatorParameter isGroundedParameter = "IsGrounded";
    CoreModules::AnimatorParameter isJumpedParameter = "IsJumped"; ///< A trigger.
    float velocitySmooth = 12.5f;                                  ///< Per second. Stopping is not smoothed.

    engine::Vec3 deltaVelocity; ///< x is to the right and y ahead, in metres per second.
};

} // namespace TarnwickFPSRuntime::SystemModules
