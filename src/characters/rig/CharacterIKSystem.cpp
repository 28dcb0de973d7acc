/*
 * Fits a character's pose to its surroundings in two places: the IK pass sets goals for feet, look
 * and hands, and the update changes the capsule's height. The two meet in the foot heights, which
 * a pass stores and a later update reads through GetFootDelta. Horizontal speed steers both: as it
 * rises the search for ground gets shorter, and from 0.1 m/s up the capsule keeps its full height.
 * OnStart has to read that height before the first update uses it.
 */
#include "characters/rig/CharacterIKSystem.h"

#include "engine/physics/Physics.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

/// Metres per second below which the character stands.
constexpr float StandingSpeed = 0.1f;
/// Added to the speed before the leg distance is taken from it, which keeps that finite at rest.
constexpr float SpeedBias = 0.8f;
/// Metres by which the search for the ground starts higher than the leg distance.
constexpr float Headroom = 0.25f;

} // namespace

void CharacterIKSystem::Describe(TypeBuilder<CharacterIKSystem>& type) {
    type.Field("ikIsActive", &CharacterIKSystem::ikIsActive)
        .Field("leftFoot", &CharacterIKSystem::leftFoot)
        .Field("rightFoot", &CharacterIKSystem::rightFoot)
        .Field("groundLayer", &CharacterIKSystem::groundLayer)
        .Field("footOffset", &CharacterIKSystem::footOffset)
        .Field("deltaAmplifier", &CharacterIKSystem::deltaAmplifier)
        .Field("colliderSmooth", &CharacterIKSystem::colliderSmooth)
        .Field("processFootRotation", &CharacterIKSystem::processFootRotation)
        .Field("lookTarget", &CharacterIKSystem::lookTarget)
        .Field("leftHandTarget", &CharacterIKSystem::leftHandTarget)
        .Field("rightHandTarget", &CharacterIKSystem::rightHandTarget)
        .Field("handIKSmooth", &CharacterIKSystem::handIKSmooth);
    DescribeWeights(type);
}

void CharacterIKSystem::OnStart() {
    if (const Ref<CapsuleCollider> capsule = GetCapsuleCollider()) {
        storedColliderHeight = capsule->Height();
    }
}

void CharacterIKSystem::OnUpdate() {
    if (ikIsActive && GetAnimator() && GetCapsuleCollider()) {
        HandleColliderOffset();
    }
}

void CharacterIKSystem::HandleColliderOffset() {
    // Foot heights 0.2 m apart shorten a standing character's capsule by 0.35 m at the default
    // amplifier. Taking that from the stored height, not the present one, keeps the loss from
    // adding up frame after frame.
    const float shrink = GetHorizontalVelocity() < StandingSpeed ? GetFootDelta() * deltaAmplifier : 0.0f;
    GetCapsuleCollider()->SetHeight(storedColliderHeight - shrink);
}

void CharacterIKSystem::OnIkPass(int /*layer*/) {
    if (ikIsActive && GetAnimator()) {
        FootIKProcessing();
        UpperBodyIKProcessing();
        HandsIKProcessing();
    }
}

void CharacterIKSystem::FootIKProcessing() {
    PlaceFoot(Limb::LeftFoot, leftFoot, leftFootY);
    PlaceFoot(Limb::RightFoot, rightFoot, rightFootY);
}

void CharacterIKSystem::PlaceFoot(Limb limb, Ref<Transform> foot, float& height) const {
    if (!foot) {
        return;
    }
    const float reach = GetLegDistance();
    const Hit hit = Physics::CastLine(GetFootOrigin(foot->Position(), reach), GetFootTarget(foot->Position(), reach),
                                      groundLayer, Triggers::Ignore);
    // Over a gap the goal and the stored height stay untouched, so GetFootDelta goes on using the
    // last ground found.
    if (!hit) {
        return;
    }
    IkGoal& goal = GetAnimator()->Goal(limb);
    goal.positionWeight = 1.0f;
    goal.position = GetFootPosition(hit.point);
    height = goal.position.y;
    if (processFootRotation) {
        goal.rotationWeight = 1.0f;
        goal.rotation = GetFootRotation(*foot, hit.normal);
    }
}

void CharacterIKSystem::UpperBodyIKProcessing() {
    if (lookTarget) {
        GetAnimator()->LookAt(lookTarget->Position(), Weights());
    }
}

void CharacterIKSystem::HandsIKProcessing() {
    // One weight serves both hands: losing either target fades it towards 0, so the hand that
    // still has a grip lets go gradually.
    handWeight = SmoothStep(handWeight, leftHandTarget && rightHandTarget ? 1.0f : 0.0f, handIKSmooth * Time::Delta());
    PlaceHand(Limb::LeftHand, leftHandTarget);
    PlaceHand(Limb::RightHand, rightHandTarget);
}

void CharacterIKSystem::PlaceHand(Limb limb, Ref<Transform> grip) const {
    if (grip) {
        ReachFor(GetAnimator()->Goal(limb), grip->Position(), grip->Rotation(), handWeight);
    }
}

float CharacterIKSystem::GetHorizontalVelocity() const {
    return Length(Flattened(GetVelocity()));
}

float CharacterIKSystem::GetLegDistance() const {
    // At 4.2 m/s this gives 1 / 5 = 0.2 m.
    return 1.0f / (GetHorizontalVelocity() + SpeedBias);
}

Vec3 CharacterIKSystem::GetFootOrigin(Vec3 footPosition, float legDistance) {
    return footPosition + Axis::Up * (legDistance + Headroom);
}

Vec3 CharacterIKSystem::GetFootTarget(Vec3 footPosition, float legDistance) {
    // Only half the distance is searched below the foot: at rest the line runs from 1.5 m above it
    // to 0.625 m below.
    return footPosition + Axis::Down * (legDistance * 0.5f);
}

Quat CharacterIKSystem::GetFootRotation(const Transform& foot, Vec3 normal) const {
    // The character's forward, laid onto the slope, gives a rotation whose x and z angles carry
    // the tilt; its y angle is dropped for the foot's own.
    const Vec3 ground = ToEuler(LookRotation(ProjectOnPlane(GetTransform().Forward(), normal), normal));
    return FromEuler(ground.x, foot.EulerAngles().y, ground.z);
}

} // namespace TarnwickFPSRuntime::SystemModules
