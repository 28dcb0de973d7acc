#pragma once

#include "engine/Engine.h"

#include <vector>

namespace engine {

class Animator;
class RigidBody;

/// Hands a figure over from its animator to the jointed rigid bodies on its bones. Until it is released the bodies
/// follow the animation; afterwards they fall, while muscles pull the joints towards the animated pose.
///
/// The bodies turn kinematic only at the first physics step, so a push given to a new figure that is released at once
/// is not lost.
class RagdollBlender final : public Component {
public:
    static void Describe(TypeBuilder<RagdollBlender>& type);

    /// How hard the muscles of a wholly released figure still pull, 0..1. 0.1 by default.
    void SetPoseForce(float value) { poseForce = value; }
    /// Lets the figure fall. Over `blendTime` seconds its muscles go `weight` of the way from full to the pose force.
    void Release(float weight, float blendTime);
    bool IsReleased() const { return released; }

private:
    /// A body that hangs from another.
    struct Muscle {
        Ref<RigidBody> body;
        Ref<RigidBody> anchor;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void SetKinematic(bool kinematic);
    void PullTowardsPose(const Muscle& muscle, float strength) const;

    Ref<Animator> animator; ///< By default the first on this object or below it.
    float poseForce = 0.1f;

    std::vector<Ref<RigidBody>> bodies;
    std::vector<Muscle> muscles;
    bool released = false;
    float slack = 0.0f; ///< 0 is full muscle, 1 the pose force.
    float targetSlack = 0.0f;
    float slackRate = 0.0f; ///< Per second.
};

} // namespace engine
