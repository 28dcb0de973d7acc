/*
 * Finds a ladder ahead of the body, takes over the controller and camera for the climb, and gives
 * them back afterwards. A check with forward input starts the climb, which switches the controller
 * to `Custom` locomotion and stores the end point. `IsJumpDown` tells when to leave, and
 * `StopClimb` restores the camera and `Movement`. The climbing flag also guards the saved camera
 * settings, so the order of steps in starting and stopping matters.
 */
#include "characters/legacy/LadderClimbSystem.h"

#include "core/input/INC.h"
#include "core/input/InputReceiver.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {
namespace {

/// This near to its target, a climb is done. Metres.
constexpr float ArrivalDistance = 0.5f;

} // namespace

void LadderClimbSystem::Describe(TypeBuilder<LadderClimbSystem>& type) {
    type.Requires<FPCharacterController>()
        .Field("ladderClimbLocomotion", &LadderClimbSystem::ladderClimbLocomotion)
        .Field("ladderCheckRange", &LadderClimbSystem::ladderCheckRange)
        .Field("ladderCheckRadius", &LadderClimbSystem::ladderCheckRadius)
        .Field("cullingLayer", &LadderClimbSystem::cullingLayer)
        .Field("hideOnLadder", &LadderClimbSystem::hideOnLadder)
        .Field("getBackOnStop", &LadderClimbSystem::getBackOnStop)
        .Field("cameraSensitivity", &LadderClimbSystem::cameraSensitivity)
        .Field("clampCameraVerticalRotation", &LadderClimbSystem::clampCameraVerticalRotation)
        .Field("clampCameraHorizontalRotation", &LadderClimbSystem::clampCameraHorizontalRotation)
        .Field("clampHorizontalRotation", &LadderClimbSystem::clampHorizontalRotation)
        .Method("CheckLadder", &LadderClimbSystem::CheckLadder)
        .Method("StopClimb", &LadderClimbSystem::StopClimb);
}

void LadderClimbSystem::CheckLadder() {
    if (isClimbing || controller->GetVerticalInput() <= 0.0f) {
        return;
    }
    const CharacterBody& body = *controller->GetCharacterController();
    const Ray ahead{GetTransform().Position() + body.Center(), GetTransform().Forward()};
    // The body's radius is added so that the check range counts from its surface: 0.5 with a
    // radius of 0.4 casts 0.9.
    const Hit hit =
        Physics::CastSphere(ahead, ladderCheckRadius, ladderCheckRange + body.Radius(), cullingLayer, Triggers::Ignore);
    if (!hit) {
        // After a climb, a check with forward input has to miss before a ladder can be taken
        // again. Hitting something that is no ladder does not clear the flag.
        isRecentlyClimbed = false;
    } else if (const auto ladder = hit.transform->GetObject().GetComponent<InteractiveLadder>();
               ladder && !isRecentlyClimbed) {
        StartClimb(ladder, hit.collider);
    }
}

void LadderClimbSystem::StartClimb(Ref<InteractiveLadder> ladder, Ref<Collider> ladderCollider) {
    // Saving must precede both `ApplyLocomotion`, which overwrites the camera settings, and the
    // climbing flag, which blocks saving.
    SaveCameraSettings();
    CalculateHorizontalRotation(*ladder);
    ApplyLocomotion(ladder, ladderCollider);
    // Needs the ladder that `ApplyLocomotion` has just set.
    storedTargetPosition = ladderClimbLocomotion.GetTargetPosition();
    isClimbing = true;
    checkGrounded = false;
}

void LadderClimbSystem::StopClimb() {
    // Restores nothing once the climbing flag is down, so it has to run first.
    LoadCameraSettings();
    ResetLocomotion();
    isClimbing = false;
    isRecentlyClimbed = true;
}

bool LadderClimbSystem::IsJumpDown() const {
    // Distance counts in all directions: 0.4 below the target and 0.2 to the side is about 0.45,
    // so the climb is done.
    return !isClimbing || InputReceiver::GetButtonDown(INC::Jump) ||
           (checkGrounded && controller->GetCharacterController()->IsGrounded()) ||
           Distance(GetTransform().Position(), storedTargetPosition) <= ArrivalDistance;
}

void LadderClimbSystem::CheckGroundHandler() {
    if (isClimbing && !controller->IsGrounded()) {
        // A climb may begin on the ground. Touching it ends the climb only after the body has been
        // seen off it.
        checkGrounded = true;
    }
}

void LadderClimbSystem::SaveCameraSettings() {
    if (!isClimbing) {
        storedCameraSensitivity = cameraControl->GetSensitivity();
        storedClampCameraVerticalRotation = cameraControl->GetVerticalRotationLimits();
    }
}

void LadderClimbSystem::LoadCameraSettings() {
    if (isClimbing) {
        cameraControl->SetSensitivity(storedCameraSensitivity);
        cameraControl->SetVerticalRotationLimits(storedClampCameraVerticalRotation);
    }
}

void LadderClimbSystem::OnCreate() {
    controller = GetComponent<FPCharacterController>();
    // Fetched once, so a camera control given to the controller later is not picked up here.
    cameraControl = controller->GetCameraControl();
    ladderClimbLocomotion.Initialize(controller);
}

void LadderClimbSystem::CalculateHorizontalRotation(const InteractiveLadder& ladder) {
    const Quat facing = LookRotation(-ladder.GetTransform().Forward()) * FromEuler(ladder.rotationOffset);
    // The yaw shifts both limits and the sum is not wrapped: a yaw of 170 with limits of -60 and
    // 60 gives 110 to 230.
    storedClampCameraHorizontalRotation = Vec2(ToEuler(facing).y) + clampCameraHorizontalRotation;
}

void LadderClimbSystem::ApplyLocomotion(Ref<InteractiveLadder> ladder, Ref<Collider> ladderCollider) {
    controller->SetLocomotionType(Controller::LocomotionType::Custom);
    ladderClimbLocomotion.SetLadder(ladder, ladderCollider);
    cameraControl->SetVerticalRotationLimits(clampCameraVerticalRotation);
    cameraControl->SetSensitivity(cameraSensitivity);
}

void LadderClimbSystem::ResetLocomotion() {
    // The locomotion keeps its ladder until the next climb replaces it.
    controller->SetLocomotionType(Controller::LocomotionType::Movement);
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
