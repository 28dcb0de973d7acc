#pragma once

#include "characters/rig/remote/BodyLocomotion.h"
#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::SystemModules {

/// A third-person body that also looks at a target, and turns in place once a standing player has turned far enough.
/// @deprecated Remote Body component is deprecated and will be removed in next updates. Use Remote Body Animator
/// component instead.
class RemoteBody final : public BodyLocomotion, public engine::IkListener {
public:
    static void Describe(engine::TypeBuilder<RemoteBody>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnIkPass(int layer) override;

    void TurnInPlace();
    engine::Routine SyncRotation(int axis);

    engine::Ref<engine::Transform> lookTarget;
    float angleTolerance = 0.0f; ///< Degrees that the player may turn before the body follows. 0: no turning in place.
    CoreModules::AnimatorParameter turnAxisParameter = "TurnAxis"; ///< 1 or -1 in the first frame of a turn, else 0.
    float rotateDuration = 0.0f;                                   ///< Seconds.
    engine::Curve rotateCurve; ///< Over 0..1: the share of the remaining turn that a frame makes.

    float yRotation = 0.0f;   ///< The body's yaw as the last turn began.
    engine::Vec3 eulerAngles; ///< A direction, not angles: the way that the standing body faces.
    CoreModules::CoroutineObject<int> syncRotationCoroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
