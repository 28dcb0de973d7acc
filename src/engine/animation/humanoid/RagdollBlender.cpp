/*
 * Switches a figure's rigid bodies between following the animation and falling with muscles.
 * OnCreate pairs each jointed body with the nearest body above it. Release frees the bodies and
 * stops the animator from moving transforms, though its pose is still read as the target. Each
 * physics step then eases the muscle strength and steers the joints, and OnDisable hands the
 * transforms back.
 */
#include "engine/animation/humanoid/RagdollBlender.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

/// The share of a joint's distance from the pose that a muscle at full strength closes per second.
constexpr float PullRate = 12.0f;

} // namespace

void RagdollBlender::Describe(TypeBuilder<RagdollBlender>& type) {
    type.Field("animator", &RagdollBlender::animator).Field("poseForce", &RagdollBlender::poseForce);
}

void RagdollBlender::OnCreate() {
    if (!animator) {
        animator = GetComponentInChildren<Animator>();
    }
    bodies = GetComponentsInChildren<RigidBody>();
    for (const Ref<RigidBody>& body : bodies) {
        const Ref<Transform> parent = body->GetTransform().Parent();
        // The search starts at the parent so that a body does not find itself.
        const Ref<RigidBody> anchor = parent ? parent->GetComponentInParent<RigidBody>() : nullptr;
        // Leaves out a body above the figure, such as something that carries it.
        if (anchor && anchor->GetTransform().IsChildOf(GetTransform())) {
            muscles.push_back({body, anchor});
        }
    }
}

void RagdollBlender::Release(float weight, float blendTime) {
    released = true;
    targetSlack = Clamp01(weight);
    // Going from 0 to 1 in 0.5 seconds gives a rate of 2. A second release starts from the slack
    // reached so far.
    slackRate = blendTime > 0.0f ? std::abs(targetSlack - slack) / blendTime : Infinity;
    SetKinematic(false);
    if (animator) {
        animator->SetMovesTransforms(false);
    }
}

void RagdollBlender::OnPhysicsStep() {
    if (!released) {
        SetKinematic(true);
        return;
    }
    slack = MoveTowards(slack, targetSlack, slackRate * Time::Delta());
    for (const Muscle& muscle : muscles) {
        if (animator && muscle.body && muscle.anchor) {
            // With a pose force of 0.1, a slack of 0.5 gives a strength of 0.55.
            PullTowardsPose(muscle, Lerp(1.0f, Clamp01(poseForce), slack));
        }
    }
}

void RagdollBlender::OnDisable() {
    slack = 0.0f;
    if (std::exchange(released, false) && animator) {
        animator->SetMovesTransforms(true);
    }
}

void RagdollBlender::SetKinematic(bool kinematic) {
    for (const Ref<RigidBody>& body : bodies) {
        if (body && body->IsKinematic() != kinematic) {
            body->SetKinematic(kinematic);
        }
    }
}

void RagdollBlender::PullTowardsPose(const Muscle& muscle, float strength) const {
    const Transform& bone = muscle.body->GetTransform();
    const std::optional<Quat> posed = animator->AnimatedRotation(bone);
    if (!posed || muscle.body->IsSleeping()) {
        return;
    }
    // The animated rotation is relative to the parent, so it is brought into the world before the
    // current one is taken off.
    const Quat error = bone.Parent()->Rotation() * *posed * Inverse(bone.Rotation());
    // For small angles the vector part is half the angle in radians, hence the doubling. The sign
    // of w picks the shorter way round.
    const Vec3 radians = Vec3(error.x, error.y, error.z) * (2.0f * Sign(error.w));
    // Added to the anchor's own spin, so the joint closes on its pose while the whole figure
    // tumbles. An error of 0.1 radians asks for 1.2 radians per second.
    const Vec3 wanted = muscle.anchor->AngularVelocity() + radians * PullRate;
    muscle.body->SetAngularVelocity(Lerp(muscle.body->AngularVelocity(), wanted, strength));
}

} // namespace engine
