/*
 * Casts a line through each foot and, where it meets ground, moves the foot's goal there as firmly
 * as that foot's animator parameter says. OnStart looks up the bones and parameters once, and
 * IsActive stays false until both parameters are found. The heights of the goals are kept for
 * GetFootDelta.
 */
#include "characters/rig/FootIK.h"

#include "engine/physics/Physics.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void FootIK::Describe(TypeBuilder<FootIK>& type) {
    type.Base<InverseKinematic>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/IK/Foot IK"))
        .Field("leftFootParameter", &FootIK::leftFootParameter)
        .Field("rightFootParameter", &FootIK::rightFootParameter)
        .Field("offset", &FootIK::offset)
        .Field("range", &FootIK::range)
        .Field("cullingLayer", &FootIK::cullingLayer);
}

void FootIK::OnStart() {
    if (Animator* figure = GetAnimator().Get()) {
        leftFoot = figure->Bone(HumanBone::LeftFoot);
        rightFoot = figure->Bone(HumanBone::RightFoot);
        hasParameters = figure->HasParameter(leftFootParameter) && figure->HasParameter(rightFootParameter);
    }
}

void FootIK::OnCalculateIK(int /*layerIndex*/) {
    PlaceFoot(Limb::LeftFoot, leftFoot, GetAnimator()->GetFloat(leftFootParameter), leftFootY);
    PlaceFoot(Limb::RightFoot, rightFoot, GetAnimator()->GetFloat(rightFootParameter), rightFootY);
}

void FootIK::PlaceFoot(Limb limb, Ref<Transform> foot, float weight, float& height) const {
    if (!foot) {
        return;
    }
    // At the default reach the line runs from 1 m above the foot to 1 m below, so ground that has
    // risen past the foot is found too.
    const float reach = GetLegDistance();
    const Hit hit = Physics::CastLine(GetFootOrigin(foot->Position(), reach), GetFootTarget(foot->Position(), reach),
                                      cullingLayer, Triggers::Ignore);
    // Without ground the goal is not written and the last height stays.
    if (hit) {
        const Vec3 position = GetFootPosition(hit.point);
        ReachFor(GetAnimator()->Goal(limb), position, GetFootRotation(*foot, hit.normal), weight);
        height = position.y;
    }
}

Vec3 FootIK::GetFootOrigin(Vec3 footPosition, float legDistance) {
    return footPosition + Axis::Up * legDistance;
}

Vec3 FootIK::GetFootTarget(Vec3 footPosition, float legDistance) {
    return footPosition + Axis::Down * legDistance;
}

Quat FootIK::GetFootRotation(const Transform& foot, Vec3 normal) {
    // Taking the slope out of the foot's forward keeps its heading while its up axis follows the
    // normal.
    return LookRotation(ProjectOnPlane(foot.Forward(), normal), normal);
}

} // namespace TarnwickFPSRuntime::SystemModules
