/*
 * Turns jump and crouch requests into changes of the movement vector and the capsule. A jump waits
 * in `pendingJump` until `ApplyGravity` applies it; `jumpedSinceGroundCheck` then keeps
 * `MovesOnGround` false until `CalculateGrounded` runs again. A crouch is a coroutine that resizes
 * the capsule frame by frame. Both the ground and the roof probe start from
 * `currentControllerCenter`, so size changes go through `Resize`, which keeps it in step with the
 * collider.
 */
#include "characters/controllers/ActorController.h"

#include "core/input/InputReceiver.h"
#include "engine/physics/Physics.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
namespace {

/// The vertical speed of a body that has its head at a roof, in metres per second.
constexpr float RoofReboundSpeed = -10.0f;

} // namespace

// The cast picks the one-argument overload, as the name `Jump` alone is ambiguous.
void ActorController::Describe(TypeBuilder<ActorController>& type) {
    type.Base<MovableController>()
        .FieldsOf(&ActorController::jumps)
        .Field("airControl", &ActorController::airControl)
        .Field("airControlPercent", &ActorController::airControlPercent)
        .Field("crouchHoldInteraction", &ActorController::crouchHoldInteraction)
        .Field("crouchHeightPercent", &ActorController::crouchHeightPercent)
        .Field("crouchDuration", &ActorController::crouchDuration)
        .Field("crouchCurve", &ActorController::crouchCurve)
        .Field("roofCullingLayer", &ActorController::roofCullingLayer)
        .Field("roofCheckRadius", &ActorController::roofCheckRadius)
        .Method("Jump", static_cast<void (ActorController::*)(float)>(&ActorController::Jump))
        .Method("Crouch", &ActorController::Crouch)
        .Event("OnJumpCallback", &ActorController::OnJumpCallback)
        .Event("OnCrouchingCallback", &ActorController::OnCrouchingCallback);
}

// Holds one request at most: a second call before the next movement step replaces the first. The
// jump rules are told now, not when the jump is applied.
void ActorController::Jump(float force, Vec3 jumpDirection, bool saveVelocity) {
    pendingJump = JumpRequest{force, jumpDirection, saveVelocity};
    jumps.NoteJump();
}

void ActorController::Crouch(bool crouch) {
    if (defaultBounds) {
        crouchCoroutineObject.Start(&ActorController::CrouchProcessing, crouch, true);
    }
}

void ActorController::Restore() {
    MovableController::Restore();
    jumps.NoteLanding();
    // Stops before the resize below: a running transition blends its own copy of the bounds and
    // would write that back.
    crouchCoroutineObject.Stop();
    pendingJump.reset();
    jumpedSinceGroundCheck = false;
    isCrouched = false;
    if (defaultBounds) {
        Resize(*defaultBounds);
    }
}

void ActorController::OnEnable() {
    KinematicAction();
}

void ActorController::OnStart() {
    defaultBounds = CopyBounds();
    currentControllerCenter = defaultBounds->center;
    crouchBounds.height = defaultBounds->height * crouchHeightPercent;
    // Half the height puts the crouched capsule's foot on the origin: 2 m at 0.6 gives a height of
    // 1.2 and a centre 0.6 up.
    crouchBounds.center = Axis::Up * (crouchBounds.height * 0.5f);

    OnKinematicCallback.Add(this, &ActorController::KinematicAction);
    OnGroundedCallback.Add(this, &ActorController::GroundedAction);
    OnBecomeAirCallback.Add(this, &ActorController::BecomeInAirAction);
    // The switch may have changed since enabling, when nobody listened yet.
    KinematicAction();
}

void ActorController::OnPhysicsStep() {
    MovableController::OnPhysicsStep();
    hasRoofObstacle = CheckRoofObstacle(WorldCenter());
}

void ActorController::OnDisable() {
    RemoveInputActions();
}

// Probes from the capsule's centre in place of the given origin. Soon after a jump the cast can
// still reach the floor, so a body that jumped and still rises counts as airborne. The cast stands
// first in the `&&`, so `hitInfo` is refreshed even then.
bool ActorController::CalculateGrounded(Vec3 /*origin*/, Hit& hitInfo) {
    jumpedSinceGroundCheck = false;
    // A body measures no velocity over a step without time, though it is still on its way up.
    const float rise = lastStepWasPaused ? GetMovementVector().y : GetVelocity().y;
    const bool takingOff = GetAirFlag() == AirFlag::Jumped && rise > 0.0f;
    return MovableController::CalculateGrounded(WorldCenter(), hitInfo) && !takingOff;
}

bool ActorController::MovesOnGround() const {
    // Several frames can pass between ground checks, and one more step on the ground would overwrite the jump.
    return IsGrounded() && !jumpedSinceGroundCheck;
}

// The order matters: a roof replaces the vertical speed that gravity left, and a jump is applied
// after both. `IsJumped` is still true while the listeners run, because the request is cleared
// after the event.
void ActorController::ApplyGravity(Vec3& movement) {
    MovableController::ApplyGravity(movement);
    lastStepWasPaused = Time::Delta() <= 0.0f;
    if (!MovesOnGround() && hasRoofObstacle) {
        movement.y = RoofReboundSpeed;
    }
    if (pendingJump) {
        OnJump(movement, *pendingJump);
        jumpedSinceGroundCheck = true;
        OnJumpCallback.Raise();
        pendingJump.reset();
    }
}

bool ActorController::CheckRoofObstacle(Vec3 origin) const {
    // With an upright, unscaled body and a centre 1 m up, this is 2 m up, the top of a 2 m
    // capsule. It sinks as a crouch lowers the centre.
    const Vec3 crown = origin + GetTransform().Up() * currentControllerCenter.y;
    return Physics::AnyInSphere(crown, roofCheckRadius, roofCullingLayer, Triggers::Ignore);
}

Routine ActorController::CrouchProcessing(bool crouch) {
    isCrouched = crouch;
    BodyBounds bounds = CopyBounds();
    for (float time = 0.0f; time < 1.0f;) {
        // Each frame blends on from the one before, which would not stand still in a pause.
        if (Time::Delta() > 0.0f) {
            time = AdvanceCrouch(time, crouchDuration);
            const float progress = crouchCurve.Evaluate(time);
            // Blending from the last frame's result runs ahead of the curve: from 2 m toward 1.2,
            // a progress of 0.25 gives 1.8, and 0.5 then gives 1.5, not 1.6.
            bounds.BlendToward(crouch ? crouchBounds : *defaultBounds, progress);
            Resize(bounds);
            OnCrouchingCallback.Raise(crouch, progress);
        }
        co_yield NextFrame{};
    }
}

void ActorController::RegisterInputActions() {
    InputReceiver::JumpAction()->OnPerformed.Add(this, &ActorController::OnJumpAction);
    InputReceiver::CrouchAction()->AddPressAndRelease(this, &ActorController::OnCrouchAction);
}

void ActorController::RemoveInputActions() {
    InputReceiver::JumpAction()->OnPerformed.Remove(this, &ActorController::OnJumpAction);
    InputReceiver::CrouchAction()->RemovePressAndRelease(this, &ActorController::OnCrouchAction);
}

void ActorController::KinematicAction() {
    if (IsActiveAndEnabled() && !IsKinematic()) {
        RegisterInputActions();
    } else {
        RemoveInputActions();
    }
}

// While crouched, `AcceptPress` is not even asked, so the press leaves the jump rules untouched.
void ActorController::OnJumpAction() {
    if (!isCrouched && jumps.AcceptPress(IsGrounded())) {
        Jump(jumps.jumpForce);
    }
}

void ActorController::OnCrouchAction(const InputContext& input) {
    const bool pressed = input.phase == InputPhase::Performed;
    if (crouchHoldInteraction) {
        Crouch(pressed);
    } else if (pressed) {
        // `isCrouched` flips as a transition starts, so a press halfway through asks for the
        // opposite one.
        Crouch(!isCrouched);
    }
}

void ActorController::Resize(const BodyBounds& bounds) {
    EditBounds(bounds);
    currentControllerCenter = bounds.center;
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
