/*
 * Adjusts an already animated figure so that it looks at a point and its hands and feet reach
 * their goals. Bind finds the bones once; after that each pass runs BeginPass on the animated
 * pose, then takes the look and the goals, then runs Solve. The look is solved before the limbs
 * because turning the spine and chest carries the arms along, while the goals are fixed in the
 * world.
 */
#include "engine/animation/humanoid/HumanoidRig.h"

#include "engine/animation/humanoid/TwoBoneSolver.h"

#include <algorithm>

namespace engine {
namespace {

using enum HumanBone;

struct LimbBones {
    HumanBone upper, lower, tip;
    Vec3 bend; ///< Where the knee or elbow points, in the figure's axes.
};

/// In the order of `Limb`.
constexpr std::array<LimbBones, static_cast<int>(Limb::Count)> Limbs{{
    {LeftUpperLeg, LeftLowerLeg, LeftFoot, Axis::Forward},
    {RightUpperLeg, RightLowerLeg, RightFoot, Axis::Forward},
    {LeftUpperArm, LeftLowerArm, LeftHand, Axis::Back},
    {RightUpperArm, RightLowerArm, RightHand, Axis::Back},
}};

/// Degrees that even a wholly clamped look may turn.
constexpr float TightestLook = 30.0f;
/// Of the turn that is still to be made, what the spine and then the chest take at full body weight.
constexpr float BodyBoneShare = 0.4f;

} // namespace

void HumanoidRig::Bind(Transform& figure, const Overrides& overrides) {
    root = figure;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i] = figure.FindDescendant(EnumName(static_cast<HumanBone>(i)));
    }
    for (const auto& [name, transform] : overrides) {
        if (const std::optional<HumanBone> bone = ParseEnum<HumanBone>(name)) {
            bones[static_cast<int>(*bone)] = transform;
        } else {
            Log::Error("{}: there is no humanoid bone \"{}\".", figure.GetObject().Path(), name);
        }
    }
    if (const Ref<Transform> head = Bone(Head)) {
        // Measured in the pose at binding, so the head bone's axes may lie in any direction, but
        // the head must face the figure's forward at that moment.
        headForward = head->InverseTransformDirection(figure.Forward());
    }
}

Ref<Transform> HumanoidRig::Bone(HumanBone bone) const {
    const Ref<Transform>& own = bones.at(static_cast<int>(bone));
    if (!own && (bone == LeftShoulder || bone == RightShoulder)) {
        return Bone(bone == LeftShoulder ? LeftUpperArm : RightUpperArm);
    }
    return own;
}

void HumanoidRig::LookAt(Vec3 point, const LookWeights& weights) {
    lookPoint = point;
    lookWeights = weights;
}

void HumanoidRig::BeginPass() {
    // A look must be set again after this in each pass. Goal weights are kept, so a goal that is
    // not moved again holds its tip at the animated place.
    lookPoint.reset();
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (const Ref<Transform> tip = Bone(Limbs[i].tip)) {
            goals[i].position = tip->Position();
            goals[i].rotation = tip->Rotation();
        }
    }
}

void HumanoidRig::Solve() {
    if (lookPoint && Bone(Head)) {
        SolveLook(*lookPoint);
    }
    for (std::size_t i = 0; i < goals.size(); ++i) {
        SolveLimb(static_cast<Limb>(i));
    }
}

void HumanoidRig::SolveLook(Vec3 point) {
    const Transform& head = *Bone(Head);
    const Vec3 animated = head.TransformDirection(headForward);
    // A clamp of 0.5 allows 90 degrees and 0 allows 180. A clamp of 1 would allow none, but is
    // raised to TightestLook.
    const float limit = std::max(180.0f * (1.0f - lookWeights.clamp), TightestLook);

    const auto turn = [&](HumanBone bone, float share) {
        const Ref<Transform> transform = Bone(bone);
        if (!transform || share <= 0.0f) {
            return;
        }
        // Worked out afresh for each bone, because turning the body moves the head.
        const Quat allowed = RotateTowards(Quat(), FromToRotation(animated, point - head.Position()), limit);
        // The limit applies before the overall weight: a point 120 degrees aside is cut to 90 at a
        // clamp of 0.5, and an overall weight of 0.5 then asks for 45.
        const Vec3 wanted = Slerp(Quat(), allowed, lookWeights.overall) * animated;
        // Taken from where the head faces now, so what earlier bones have turned is already
        // deducted.
        const Quat remaining = FromToRotation(head.TransformDirection(headForward), wanted);
        transform->SetRotation(Slerp(Quat(), remaining, share) * transform->Rotation());
    };
    // Runs from the spine outwards. At a body weight of 1 the spine takes 40% of the turn and the
    // chest 40% of the remaining 60%, which leaves roughly 36% for the neck and head.
    turn(Spine, lookWeights.body * BodyBoneShare);
    turn(Chest, lookWeights.body * BodyBoneShare);
    turn(Neck, lookWeights.head * 0.5f);
    turn(Head, lookWeights.head);
    // The eyes share what the head has left over, which is nothing at a head weight of 1.
    turn(LeftEye, lookWeights.eyes);
    turn(RightEye, lookWeights.eyes);
}

void HumanoidRig::SolveLimb(Limb limb) {
    const LimbBones& names = Limbs[static_cast<int>(limb)];
    const IkGoal& goal = Goal(limb);
    const Ref<Transform> upper = Bone(names.upper);
    const Ref<Transform> lower = Bone(names.lower);
    const Ref<Transform> tip = Bone(names.tip);
    if (!upper || !lower || !tip || (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f)) {
        return;
    }
    // Both targets are blended from the animated tip, so they must be read before the solver moves
    // it.
    const Quat rotation = Slerp(tip->Rotation(), goal.rotation, goal.rotationWeight);
    const Vec3 position = Lerp(tip->Position(), goal.position, goal.positionWeight);
    // With no position weight the target is the tip itself, and the upper bones stay as animated.
    if (!Approximately(position, tip->Position())) {
        SolveTwoBones(*upper, *lower, *tip, position, root->TransformDirection(names.bend));
    }
    // Comes last because bending the limb turns the tip too. At a rotation weight of 0 this
    // restores its animated rotation.
    tip->SetRotation(rotation);
}

} // namespace engine
