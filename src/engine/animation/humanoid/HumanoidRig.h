#pragma once

#include "engine/Engine.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace engine {

enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count
};
inline EnumNames NamesOf(HumanBone) {
    return "Hips Spine Chest Neck Head LeftEye RightEye LeftShoulder LeftUpperArm LeftLowerArm LeftHand "
           "RightShoulder RightUpperArm RightLowerArm RightHand LeftUpperLeg LeftLowerLeg LeftFoot "
           "RightUpperLeg RightLowerLeg RightFoot";
}

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand, Count };

/// Where a hand or foot should be, in the world. Each pass starts with the animated pose and the last weights.
struct IkGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0.0f; ///< 0 leaves the animation alone, 1 reaches the goal.
    float rotationWeight = 0.0f;
};

/// How a figure shares out a look, each in 0..1.
struct LookWeights {
    float overall = 1.0f;
    float body = 0.0f;
    float head = 1.0f;
    float eyes = 0.0f;
    float clamp = 0.5f; ///< 0 lets it look anywhere, 0.5 up to 90 degrees aside, 1 only a little.
};

/// The named bones of a figure that faces +z, and the goals that bend them after they have been animated.
class HumanoidRig {
public:
    /// Bones by their `HumanBone` names.
    using Overrides = std::map<std::string, Ref<Transform>>;

    /// Takes each bone from `overrides`, or else the descendant of `figure` that is named after it.
    void Bind(Transform& figure, const Overrides& overrides);

    /// Empty if the figure has no such bone. A missing shoulder is stood in for by the upper arm.
    Ref<Transform> Bone(HumanBone bone) const;
    IkGoal& Goal(Limb limb) { return goals[static_cast<int>(limb)]; }
    /// Holds for the present pass only.
    void LookAt(Vec3 point, const LookWeights& weights);

    /// Moves the goals to the animated pose and forgets the look.
    void BeginPass();
    /// Turns towards the look, then reaches for the goals.
    void Solve();

private:
    void SolveLook(Vec3 point);
    void SolveLimb(Limb limb);

    Ref<Transform> root;
    std::array<Ref<Transform>, static_cast<int>(HumanBone::Count)> bones;
    std::array<IkGoal, static_cast<int>(Limb::Count)> goals;
    Vec3 headForward = Axis::Forward; ///< Where the face points, in the head's own axes.
    std::optional<Vec3> lookPoint;
    LookWeights lookWeights;
};

} // namespace engine
