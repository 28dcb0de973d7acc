/*
 * Publishes the older controller's operations and events to the engine by name, and passes its
 * life cycle on to the camera control that it owns. Creation gives the camera control its
 * controller, and each update runs it once.
 */
#include "characters/legacy/Controller.h"

#include "characters/legacy/FPCameraControl.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

void Controller::Describe(TypeBuilder<Controller>& type) {
    // The casts choose among overloads: the jump that takes only a force, and the setter of
    // `AirControl` rather than its getter.
    type.Method("SetEnabled", &Controller::SetEnabled)
        .Method("SetLocomotionType", &Controller::SetLocomotionType)
        .Method("MakeJump", static_cast<void (Controller::*)(float)>(&Controller::MakeJump))
        .Method("Crouch", &Controller::Crouch)
        .Method("SetWalkSpeed", &Controller::SetWalkSpeed)
        .Method("SetRunSpeed", &Controller::SetRunSpeed)
        .Method("SetSprintSpeed", &Controller::SetSprintSpeed)
        .Method("AirControl", static_cast<void (Controller::*)(bool)>(&Controller::AirControl))
        .Event("OnMoveCallback", &Controller::OnMoveCallback)
        .Event("OnGroundedCallback", &Controller::OnGroundedCallback)
        .Event("OnBecomeAirCallback", &Controller::OnBecomeAirCallback)
        .Event("OnJumpCallback", &Controller::OnJumpCallback)
        .Event("OnEnableCallback", &Controller::OnEnableCallback)
        .Event("OnDisableCallback", &Controller::OnDisableCallback);
}

void Controller::OnCreate() {
    // The camera control is used without a null check here and in each update, so it must be
    // assigned before creation.
    GetCameraControl()->Initialize(this);
}

void Controller::OnUpdate() {
    // Subclasses call this before they move, so that a direction built from the body's axes uses
    // this frame's yaw.
    GetCameraControl()->Internal_Update();
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
