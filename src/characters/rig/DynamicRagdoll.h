#pragma once

#include "core/values/AnimatorState.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Contacts.h"

namespace TarnwickFPSRuntime::SystemModules {

class IDynamicRagdoll {
public:
    virtual ~IDynamicRagdoll() = default;
    /// Goes limp.
    virtual void SimulateRagdoll() = 0;
    /// Gets up.
    virtual void PlayAnimator() = 0;
};

/// Going limp takes no time, so nothing enters `BlendingToRagdoll`.
enum class RagdollState { Animated, Radolled, BlendingToAnimation, BlendingToRagdoll };

/// The side that is on the ground.
enum class LieSide { Front, Back };

/// A bone's local pose as a blend began.
class BoneTransform {
public:
    explicit BoneTransform(engine::Ref<engine::Transform> bone) : transform(bone) {}

    /// Notes the bone's present pose.
    void Capture();
    /// Takes the bone that share of the way back to the stored pose, if something has moved it.
    void BlendBack(float share) const;

    engine::Ref<engine::Transform> GetTransform() const { return transform; }
    void SetTransform(engine::Ref<engine::Transform> value) { transform = value; }
    engine::Vec3 GetPosition() const { return position; }
    void SetPosition(engine::Vec3 value) { position = value; }
    engine::Quat GetRotation() const { return rotation; }
    void SetRotation(engine::Quat value) { rotation = value; }
    engine::Vec3 GetStoredPosition() const { return storedPosition; }
    void SetStoredPosition(engine::Vec3 value) { storedPosition = value; }
    engine::Quat GetStoredRotation() const { return storedRotation; }
    void SetStoredRotation(engine::Quat value) { storedRotation = value; }

private:
    engine::Ref<engine::Transform> transform;
    engine::Vec3 position; ///< Tells whether the bone has been moved since.
    engine::Quat rotation;
    engine::Vec3 storedPosition; ///< What it blends from.
    engine::Quat storedRotation;
};

/// Hands a humanoid from its animator to the jointed rigid bodies on its bones, and back again. The figure needs hips
/// and a head, and the y axis of its hips must point out of its belly. A subclass supplies the animator.
class DynamicRagdoll : public engine::Component, public IDynamicRagdoll {
public:
    static void Describe(engine::TypeBuilder<DynamicRagdoll>& type);

    /// It is about to go limp.
    engine::Event<> OnSimulateRagdollCallback;
    /// It is about to get up.
    engine::Event<> OnPlayAnimatorCallback;
    /// A change is over, in either direction: `StateIs` tells which.
    engine::Event<> OnBlendCompleteCallback;

    /// Goes limp with the speed that the animation had. Refused unless it is wholly animated.
    void SimulateRagdoll() override;
    /// Moves the root under the hips, starts the get-up for the side that it lies on, and blends into that.
    void PlayAnimator() override;
    /// The same, but the blend is over with the next late update.
    void StartAnimatorForce();

    bool StateIs(RagdollState value) const { return state == value; }
    /// Whether the hips have all but come to rest.
    bool RagdollStabilized() const;
    LieSide GetCharacterLieSide() const;
    /// The way that it will face once it has got up.
    virtual engine::Vec3 CalculateBodyDirection() const;
    /// How far the floor under the hips lies above the root; `currentY` if there is no floor.
    float GetDistanceToFloor(float currentY) const;
    /// Moves the root and turns it to the body's direction, while the hips stay as they are in the world.
    void MoveNodeWithoutChildren(engine::Vec3 shift);
    /// Gives every bone this velocity, in place of the one that it has.
    void AddVelocity(engine::Vec3 velocity);

    engine::Ref<engine::Animator> GetAnimator() const { return animator; }
    float GetRagdollToAnimBlendTime() const { return ragdollToAnimBlendTime; }
    void SetRagdollToAnimBlendTime(float value) { ragdollToAnimBlendTime = value; }
    const CoreModules::AnimatorState& GetGetUpFromBelly() const { return getUpFromBelly; }
    void SetGetUpFromBelly(CoreModules::AnimatorState value) { getUpFromBelly = std::move(value); }
    const CoreModules::AnimatorState& GetGetUpFromBack() const { return getUpFromBack; }
    void SetGetUpFromBack(CoreModules::AnimatorState value) { getUpFromBack = std::move(value); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    // Asked once, at creation. By default the root is this object, with whatever collider it has.
    virtual void CopyAnimator(engine::Ref<engine::Animator>& result) = 0;
    virtual void CopyRagdollTransform(engine::Ref<engine::Transform>& result) { result = GetTransform(); }
    virtual void CopyRootCollider(engine::Ref<engine::Collider>& result) { result = GetComponent<engine::Collider>(); }

    /// Switches the animator and the root's collider.
    virtual void DependentComponents(bool on);
    virtual void BonesKinematic(bool kinematic);

private:
    void PlayGetUp();
    void BlendHips(float fallenShare);

    bool simulateOnStart = true;
    CoreModules::AnimatorState getUpFromBelly = "FromBelly"; ///< If either name is empty, no get-up is played.
    CoreModules::AnimatorState getUpFromBack = "FromBack";
    float ragdollToAnimBlendTime = 0.25f; ///< Seconds.

    engine::Ref<engine::Transform> ragdollTransfrom;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> collider;
    std::vector<engine::Ref<engine::RigidBody>> rigidbodies;
    engine::Ref<engine::Transform> hipsTransform;
    engine::Ref<engine::RigidBody> hipsRigidbody;
    std::vector<BoneTransform> bonesTransform;

    RagdollState state = RagdollState::Animated;
    engine::Vec3 storedHipsPosition;          ///< Where the hips lay as the blend began.
    engine::Vec3 storedHipsPositionPrivAnim;  ///< Where the animator last put them.
    engine::Vec3 storedHipsPositionPrivBlend; ///< Where the blend last put them.
    double ragdollTime = 0.0;                 ///< When the blend began.
};

} // namespace TarnwickFPSRuntime::SystemModules
