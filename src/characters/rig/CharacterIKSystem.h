#pragma once

#include "characters/rig/InverseKinematic.h"
#include "engine/physics/Collider.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Feet, look and hands in one component. It also shortens the capsule of a character that stands on uneven ground, so
/// that the lower foot reaches. A subclass says where velocity, animator and capsule come from.
class CharacterIKSystem : public engine::Component, public engine::IkListener, public LookAtWeights {
public:
    static void Describe(engine::TypeBuilder<CharacterIKSystem>& type);

    virtual engine::Vec3 GetVelocity() const = 0;
    virtual engine::Ref<engine::Animator> GetAnimator() const = 0;
    /// May be none.
    virtual engine::Ref<engine::CapsuleCollider> GetCapsuleCollider() const = 0;

    /// Metres per second over the ground.
    float GetHorizontalVelocity() const;
    /// How far the feet look for the ground: 1.25 m at rest and less with speed, so that a stride can lift them.
    float GetLegDistance() const;
    // The two ends of the line that looks for the ground.
    static engine::Vec3 GetFootOrigin(engine::Vec3 footPosition, float legDistance);
    static engine::Vec3 GetFootTarget(engine::Vec3 footPosition, float legDistance);
    /// Where the foot bone goes when the sole stands on `point`.
    engine::Vec3 GetFootPosition(engine::Vec3 point) const { return point + engine::Axis::Up * footOffset; }
    /// The foot's own heading, with the pitch and roll of the ground.
    engine::Quat GetFootRotation(const engine::Transform& foot, engine::Vec3 normal) const;
    /// The difference in height between the last goals of the two feet.
    float GetFootDelta() const { return std::abs(leftFootY - rightFootY); }

    bool IKIsActive() const { return ikIsActive; }
    void IKIsActive(bool value) { ikIsActive = value; }
    bool ProcessFootRotation() const { return processFootRotation; }
    void ProcessFootRotation(bool value) { processFootRotation = value; }
    engine::Ref<engine::Transform> GetLeftFoot() const { return leftFoot; }
    void SetLeftFoot(engine::Ref<engine::Transform> value) { leftFoot = value; }
    engine::Ref<engine::Transform> GetRightFoot() const { return rightFoot; }
    void SetRightFoot(engine::Ref<engine::Transform> value) { rightFoot = value; }
    engine::LayerMask GetGroundLayer() const { return groundLayer; }
    void SetGroundLayer(engine::LayerMask value) { groundLayer = value; }
    float GetFootOffset() const { return footOffset; }
    void SetFootOffset(float value) { footOffset = value; }
    float GetDeltaAmplifier() const { return deltaAmplifier; }
    void SetDeltaAmplifier(float value) { deltaAmplifier = value; }
    float GetColliderSmooth() const { return colliderSmooth; }
    void SetColliderSmooth(float value) { colliderSmooth = value; }
    engine::Ref<engine::Transform> GetLookTarget() const { return lookTarget; }
    void SetLookTarget(engine::Ref<engine::Transform> value) { lookTarget = value; }
    float GetLookWeight() const { return weight; }
    void SetLookWeight(float value) { weight = value; }
    engine::Ref<engine::Transform> GetLeftHandTarget() const { return leftHandTarget; }
    void SetLeftHandTarget(engine::Ref<engine::Transform> value) { leftHandTarget = value; }
    engine::Ref<engine::Transform> GetRightHandTarget() const { return rightHandTarget; }
    void SetRightHandTarget(engine::Ref<engine::Transform> value) { rightHandTarget = value; }
    float GetHandIKSmooth() const { return handIKSmooth; }
    void SetHandIKSmooth(float value) { handIKSmooth = value; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnIkPass(int layer) override;

    // The parts of a pass, in their order.
    virtual void FootIKProcessing();
    virtual void UpperBodyIKProcessing();
    virtual void HandsIKProcessing();

    virtual void HandleColliderOffset();

private:
    void PlaceFoot(engine::Limb limb, engine::Ref<engine::Transform> foot, float& height) const;
    void PlaceHand(engine::Limb limb, engine::Ref<engine::Transform> grip) const;

    bool ikIsActive = true;
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    engine::LayerMask groundLayer{1};
    float footOffset = 0.125f;        ///< From the sole up to the foot bone, in metres.
    float deltaAmplifier = 1.75f;     ///< Metres that the capsule loses for each metre between the heights of the feet.
    float colliderSmooth = 17.5f;     ///< Stored only.
    bool processFootRotation = false; ///< Also tilts the feet with the ground.
    engine::Ref<engine::Transform> lookTarget;
    engine::Ref<engine::Transform> leftHandTarget; ///< The hands hold on only while both have a target.
    engine::Ref<engine::Transform> rightHandTarget;
    float handIKSmooth = 7.0f; ///< How fast the hands take hold and let go, per second.

    float leftFootY = 0.0f;
    float rightFootY = 0.0f;
    float storedColliderHeight = 0.0f;
    float handWeight = 0.0f;
};

} // namespace TarnwickFPSRuntime::SystemModules
