/*
 * Fetches the animator on creation, lets a layer's pass through to the subclass only while the
 * component is active, and fills in a limb's goal with one shared weight.
 */
#include "characters/rig/InverseKinematic.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void InverseKinematic::OnCreate() {
    animator = GetComponent<Animator>();
}

void InverseKinematic::OnIkPass(int layer) {
    if (IsActive()) {
        OnCalculateIK(layer);
    }
}

void ReachFor(IkGoal& goal, Vec3 position, Quat rotation, float weight) {
    goal = {.position = position, .rotation = rotation, .positionWeight = weight, .rotationWeight = weight};
}

} // namespace TarnwickFPSRuntime::SystemModules
