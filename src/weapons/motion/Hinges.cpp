/*
 * Builds the extra transform levels that carry the weapon and camera motions, and eases them
 * towards a target frame by frame.
 */
#include "weapons/motion/Hinges.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

Ref<Transform> InstantiateHinge(std::string name, Transform& parent) {
    // The children are listed before the hinge exists, so it is not moved into itself and the
    // reparenting does not disturb the loop.
    const std::vector<Ref<Transform>> children = parent.Children();
    Transform& hinge = CreateObject(std::move(name), parent)->GetTransform();
    for (const Ref<Transform>& child : children) {
        child->SetParent(hinge, KeepPose::Local);
    }
    return hinge;
}

void EasePosition(Transform& hinge, Vec3 position, float speed) {
    // With a speed of 10 and a frame of 0.02 seconds, this covers a fifth of the remaining way.
    hinge.SetLocalPosition(Lerp(hinge.LocalPosition(), position, speed * Time::Delta()));
}

void EaseRotation(Transform& hinge, Vec3 eulerAngles, float speed) {
    hinge.SetLocalRotation(Slerp(hinge.LocalRotation(), FromEuler(eulerAngles), speed * Time::Delta()));
}

} // namespace TarnwickFPSRuntime::WeaponModules
