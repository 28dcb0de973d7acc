/*
 * Turns climbing input into a direction and names the point where the climb ends. Both vertical
 * climbing and the end point start from the top of the ladder's collider, so `SetLadder` has to
 * come before a vertical direction is asked for.
 */
#include "characters/legacy/LadderClimbLocomotion.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

void LadderClimbLocomotion::Describe(TypeBuilder<LadderClimbLocomotion>& type) {
    type.Field("climbDirection", &LadderClimbLocomotion::climbDirection)
        .Field("speed", &LadderClimbLocomotion::speed)
        .Field("offset", &LadderClimbLocomotion::offset);
}

void LadderClimbLocomotion::SetLadder(Ref<InteractiveLadder> value, Ref<Collider> collider) {
    ladder = value;
    ladderCollider = collider;
}

Vec3 LadderClimbLocomotion::CalculateDirection(Vec2 smoothInputVector) const {
    if (climbDirection == ClimbDirection::Free) {
        return {smoothInputVector.x, smoothInputVector.y, 0.0f};
    }
    const Vec3 target = LadderTop() - Axis::Forward * offset + ladder->centerOffset;
    const Vec3 way = target - controller->GetTransform().Position();
    // Input alone sets the vertical part, while x and z are the full distance left. Input 1 with
    // the target at (0.2, 3, -0.1) from the body gives (0.2, 1, -0.1); with the target below, y
    // becomes -1.
    return {way.x, way.y < 0.0f ? -smoothInputVector.y : smoothInputVector.y, way.z};
}

Vec3 LadderClimbLocomotion::GetTargetPosition() const {
    if (!ladderCollider) {
        return controller->GetTransform().Position();
    }
    return LadderTop() - ladderCollider->GetTransform().Forward() * offset;
}

Vec3 LadderClimbLocomotion::LadderTop() const {
    const Bounds bounds = ladderCollider->GetBounds();
    return {bounds.Center().x, bounds.max.y, bounds.Center().z};
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
