/*
 * Finds the animator on this object and the controller on it or above it, for the getters to hand
 * out.
 */
#include "characters/rig/remote/RemoteBodyIK.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RemoteBodyIK::OnCreate() {
    controller = GetComponentInParent<ControllerModules::FPCharacterController>();
    animator = GetComponent<Animator>();
}

} // namespace TarnwickFPSRuntime::SystemModules
