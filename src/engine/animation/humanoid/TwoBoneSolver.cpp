#include "engine/animation/humanoid/TwoBoneSolver.h"

#include <algorithm>

namespace engine {
namespace {

/// A joint that stands out by less than this share of the upper bone does not tell which way the limb bends.
constexpr float StraightShare = 0.02f;

void Aim(Transform& bone, Vec3 childPosition, Vec3 point) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(FromToRotation(childPosition - origin, point - origin) * bone.Rotation());
}

} // namespace

void SolveTwoBones(Transform& upper, Transform& lower, const Transform& tip, Vec3 target, Vec3 bendHint) {
    const Vec3 origin = upper.Position();
    const Vec3 toJoint = lower.Position() - origin;
    const Vec3 toTip = tip.Position() - origin;
    const float upperLength = Length(toJoint);
    const float lowerLength = Distance(toJoint, toTip);
    const float reach = Clamp(Distance(origin, target), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    const Vec3 direction = Normalized(target - origin);
    if (IsZero(direction) || reach < VectorEpsilon) {
        return;
    }

    Vec3 bend = ProjectOnPlane(toJoint, toTip);
    if (Length(bend) < StraightShare * upperLength) {
        bend = ProjectOnPlane(bendHint, toTip);
    }
    bend = IsZero(bend) ? Perpendicular(direction) : Normalized(FromToRotation(toTip, direction) * bend);

    // The law of cosines places the joint along the line to the target, and Pythagoras beside it.
    const float along = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2.0f * reach);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    Aim(upper, lower.Position(), origin + direction * along + bend * aside);
    Aim(lower, tip.Position(), origin + direction * reach);
}

} // namespace engine
