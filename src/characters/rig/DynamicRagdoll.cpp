/*
 * Switches a figure between animation and physics: the animator and root collider are on while the
 * bones are kinematic, and off while they are free. Going limp is immediate. Getting up moves the
 * root to the body, notes the bones' poses and starts a clip; OnLateUpdate then mixes the noted
 * pose into the animated one with a share that falls from 1 to 0. SimulateRagdoll acts only in the
 * Animated state and OnLateUpdate only while blending. Both rely on the bones and bodies that
 * OnCreate collects.
 */
#include "characters/rig/DynamicRagdoll.h"

#include "core/utilities/TarnwickExtension.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

/// Metres per second up to which the hips count as still.
constexpr float RestingSpeed = 0.1f;

} // namespace

void BoneTransform::Capture() {
    if (transform) {
        position = storedPosition = transform->LocalPosition();
        rotation = storedRotation = transform->LocalRotation();
    }
}

// A share of 1 gives the stored pose, 0 the pose found. A bone still at its captured pose needs no
// mixing.
void BoneTransform::BlendBack(float share) const {
    if (!transform) {
        return;
    }
    if (!Approximately(transform->LocalPosition(), position)) {
        transform->SetLocalPosition(Lerp(transform->LocalPosition(), storedPosition, share));
    }
    if (!Approximately(transform->LocalRotation(), rotation)) {
        transform->SetLocalRotation(Slerp(transform->LocalRotation(), storedRotation, share));
    }
}

void DynamicRagdoll::Describe(TypeBuilder<DynamicRagdoll>& type) {
    type.Field("simulateOnStart", &DynamicRagdoll::simulateOnStart)
        .Field("getUpFromBelly", &DynamicRagdoll::getUpFromBelly)
        .Field("getUpFromBack", &DynamicRagdoll::getUpFromBack)
        .Field("ragdollToAnimBlendTime", &DynamicRagdoll::ragdollToAnimBlendTime)
        .Method("SimulateRagdoll", &DynamicRagdoll::SimulateRagdoll)
        .Method("PlayAnimator", &DynamicRagdoll::PlayAnimator)
        .Method("StartAnimatorForce", &DynamicRagdoll::StartAnimatorForce)
        .Method("AddVelocity", &DynamicRagdoll::AddVelocity)
        .Event("OnSimulateRagdollCallback", &DynamicRagdoll::OnSimulateRagdollCallback)
        .Event("OnPlayAnimatorCallback", &DynamicRagdoll::OnPlayAnimatorCallback)
        .Event("OnBlendCompleteCallback", &DynamicRagdoll::OnBlendCompleteCallback);
}

void DynamicRagdoll::OnCreate() {
    // These hooks run first because the searches below need the root and the animator that they
    // supply; only the collider may stay null.
    CopyAnimator(animator);
    CopyRagdollTransform(ragdollTransfrom);
    CopyRootCollider(collider);
    for (const Ref<Transform>& bone : ragdollTransfrom->GetComponentsInChildren<Transform>()) {
        bonesTransform.emplace_back(bone);
    }
    rigidbodies = ragdollTransfrom->GetComponentsInChildren<RigidBody>();
    hipsTransform = animator->Bone(HumanBone::Hips);
    hipsRigidbody = hipsTransform->GetComponent<RigidBody>();
    BonesKinematic(true);
}

void DynamicRagdoll::OnStart() {
    if (simulateOnStart) {
        SimulateRagdoll();
    }
}

void DynamicRagdoll::SimulateRagdoll() {
    if (state != RagdollState::Animated) {
        return;
    }
    OnSimulateRagdollCallback.Raise();
    DependentComponents(false);
    BonesKinematic(false);
    AddVelocity(animator->Velocity());
    state = RagdollState::Radolled;
    // The state is set before this call so that a listener asking StateIs already sees Radolled.
    OnBlendCompleteCallback.Raise();
}

void DynamicRagdoll::PlayAnimator() {
    ragdollTime = Time::PreciseNow();
    OnPlayAnimatorCallback.Raise();
    DependentComponents(true);
    state = RagdollState::BlendingToAnimation;

    storedHipsPositionPrivAnim = storedHipsPositionPrivBlend = {};
    storedHipsPosition = hipsTransform->Position();
    Vec3 shift = storedHipsPosition - ragdollTransfrom->Position();
    // Sideways the root goes to the hips, but vertically to the floor, or it would end up at hip
    // height.
    shift.y = GetDistanceToFloor(shift.y);
    MoveNodeWithoutChildren(shift);

    // Capturing has to wait for the root's move, which changes the hips' local pose while their
    // world pose stays.
    for (BoneTransform& bone : bonesTransform) {
        bone.Capture();
    }
    PlayGetUp();
    BonesKinematic(true);
}

void DynamicRagdoll::StartAnimatorForce() {
    PlayAnimator();
    // Comes after PlayAnimator, which sets the time itself. The elapsed time becomes infinite, so
    // the next late update finds a share of 0 and finishes.
    ragdollTime = -Infinity;
    // A controller that has a nameless state skips the get-up for it.
    animator->Play("", 0);
}

void DynamicRagdoll::PlayGetUp() {
    if (!getUpFromBelly.GetName().empty() && !getUpFromBack.GetName().empty()) {
        const bool onBack = GetCharacterLieSide() == LieSide::Back;
        CoreModules::TarnwickExtension::CrossFadeInFixedTime(animator, onBack ? getUpFromBack : getUpFromBelly);
    }
}

void DynamicRagdoll::OnLateUpdate() {
    if (state != RagdollState::BlendingToAnimation) {
        return;
    }
    const auto elapsed = static_cast<float>(Time::PreciseNow() - ragdollTime);
    // With 0.25 s to blend, 0.1 s elapsed leaves 0.6. A blend time of 0 takes the second branch,
    // so it is never divided by.
    const float fallenShare = elapsed < ragdollToAnimBlendTime ? 1.0f - elapsed / ragdollToAnimBlendTime : 0.0f;
    BlendHips(fallenShare);
    for (const BoneTransform& bone : bonesTransform) {
        bone.BlendBack(fallenShare);
    }
    if (fallenShare == 0.0f) {
        state = RagdollState::Animated;
        OnBlendCompleteCallback.Raise();
    }
}

void DynamicRagdoll::BlendHips(float fallenShare) {
    // Hips still where the last blend put them have not been animated since, so the older animated
    // position stays the start. Otherwise the blend would feed on its own result: with 1.0
    // animated, 0.2 stored and shares of 0.5 then 0.25, it would give 0.6 and 0.5 in place of 0.6
    // and 0.8.
    if (!Approximately(hipsTransform->Position(), storedHipsPositionPrivBlend)) {
        storedHipsPositionPrivAnim = hipsTransform->Position();
    }
    storedHipsPositionPrivBlend = Lerp(storedHipsPositionPrivAnim, storedHipsPosition, fallenShare);
    hipsTransform->SetPosition(storedHipsPositionPrivBlend);
}

bool DynamicRagdoll::RagdollStabilized() const {
    return Length(hipsRigidbody->Velocity()) <= RestingSpeed;
}

LieSide DynamicRagdoll::GetCharacterLieSide() const {
    return hipsTransform->Up().y >= 0.0f ? LieSide::Back : LieSide::Front;
}

Vec3 DynamicRagdoll::CalculateBodyDirection() const {
    const Vec3 towardsFeet =
        Normalized(Flattened(hipsTransform->Position() - animator->Bone(HumanBone::Head)->Position()));
    // With the head towards +z of the hips, a figure on its back rises facing -z and one on its
    // belly facing +z.
    return GetCharacterLieSide() == LieSide::Back ? towardsFeet : -towardsFeet;
}

float DynamicRagdoll::GetDistanceToFloor(float currentY) const {
    for (const Hit& hit :
         Physics::CastRayAll({hipsTransform->Position(), Axis::Down}, Infinity, LayerMask::Everything())) {
        if (!hit.collider->GetTransform().IsChildOf(*ragdollTransfrom)) {
            return hit.point.y - ragdollTransfrom->Position().y;
        }
    }
    return currentY;
}

void DynamicRagdoll::MoveNodeWithoutChildren(Vec3 shift) {
    Transform& root = *ragdollTransfrom;
    const Vec3 position = hipsTransform->Position();
    const Quat rotation = hipsTransform->Rotation();
    // About the vertical only: the shortest way to the opposite direction might well be a somersault.
    const float turn = SignedAngle(Flattened(root.Forward()), Flattened(CalculateBodyDirection()), Axis::Up);
    root.SetPose(root.Position() + shift, AngleAxis(turn, Axis::Up) * root.Rotation());
    // The root carries the hips along when it moves and turns; the pose noted above puts them back
    // in the world.
    hipsTransform->SetPose(position, rotation);
}

void DynamicRagdoll::AddVelocity(Vec3 velocity) {
    for (const Ref<RigidBody>& body : rigidbodies) {
        if (body) {
            body->SetVelocity(velocity);
        }
    }
}

void DynamicRagdoll::DependentComponents(bool on) {
    animator->SetEnabled(on);
    if (collider) {
        collider->SetEnabled(on);
    }
}

void DynamicRagdoll::BonesKinematic(bool kinematic) {
    for (const Ref<RigidBody>& body : ragdollTransfrom->GetComponentsInChildren<RigidBody>()) {
        body->SetKinematic(kinematic);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
