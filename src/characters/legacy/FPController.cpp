/*
 * Turns input into a movement vector and tracks stance, jumps and crouching, leaving the body
 * itself to a subclass. In `Movement` locomotion each frame smooths the input, derives direction,
 * speed and state from it, and finishes with gravity; the result gathers in `moveVector`. Button
 * handlers run apart from that: they set flags, start the crouch routine or store a jump for a
 * later frame to use. `OnStart` must run before crouching can work, since it measures both heights
 * and creates the routine.
 */
#include "characters/legacy/FPController.h"

#include "characters/controllers/Transitions.h"
#include "core/input/InputReceiver.h"
#include "core/utilities/LNC.h"
#include "engine/physics/Physics.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

using ControllerSystems::AirFlag;
using ControllerSystems::BodyBounds;

namespace {

/// How fast the movement dies away in the air without input, per second.
constexpr float AirCoastingRate = 0.01f;

} // namespace

void FPController::Describe(TypeBuilder<FPController>& type) {
    type.Base<Controller>()
        .FieldsOf(&FPController::gait)
        .Field("walkSpeed", &FPController::walkSpeed)
        .FieldsOf(&FPController::jumps)
        .Field("airControl", &FPController::airControl)
        .Field("airControlPersent", &FPController::airControlPersent)
        .Field("gravityMultiplier", &FPController::gravityMultiplier)
        .Field("crouchActionType", &FPController::crouchActionType)
        .Field("crouchHeightPercent", &FPController::crouchHeightPercent)
        .Field("crouchDuration", &FPController::crouchDuration)
        .Field("crouchCurve", &FPController::crouchCurve)
        .Field("groundCullingLayer", &FPController::groundCullingLayer)
        .Field("groundCheckRadius", &FPController::groundCheckRadius)
        .Field("roofCullingLayer", &FPController::roofCullingLayer)
        .Field("roofCheckRadius", &FPController::roofCheckRadius)
        .Field("wallCullingLayer", &FPController::wallCullingLayer)
        .Field("wallCheckRange", &FPController::wallCheckRange)
        .Field("wallCheckRadius", &FPController::wallCheckRadius)
        .Field("smoothInputSpeed", &FPController::smoothInputSpeed)
        .Field("smoothVelocitySpeed", &FPController::smoothVelocitySpeed)
        .Field("smoothFinalDirectionSpeed", &FPController::smoothFinalDirectionSpeed)
        .Field("smoothInputMagnitudeSpeed", &FPController::smoothInputMagnitudeSpeed)
        .Field("cameraControl", &FPController::cameraControl)
        .Field("cameraControlEnabled", &FPController::cameraControlEnabled)
        .Field("controllerState", &FPController::controllerState)
        .Field("locomotionType", &FPController::locomotionType);
}

void FPController::MakeJump(float force, Vec3 direction, bool saveVelocity) {
    // Only stored here. `JumpHandler` applies it once gravity has set the vertical speed, and a
    // second request before then replaces the first.
    pendingJump = {force, direction, saveVelocity};
    // A jump after walking off an edge leaves the grace window open.
    if (jumps.GetAirFlag() == AirFlag::None) {
        jumps.NoteJump();
    }
}

void FPController::Crouch(bool crouch) {
    // The routine object exists from `OnStart` on; an earlier request is dropped.
    if (crouchCoroutineObject) {
        crouchCoroutineObject->Start(&FPController::CrouchProcessing, crouch, true);
    }
}

void FPController::SetLocomotionType(LocomotionType value) {
    locomotionType = value;
    // Speed left over from before the switch must not carry on when movement resumes.
    moveVector = Vec3();
}

void FPController::ExcludePlayerLayer() {
    ExcludeCullingLayers({std::string(CoreModules::LNC::Player)});
}

void FPController::ExcludeCullingLayers(const std::vector<std::string>& excludeLayers) {
    for (const std::string& name : excludeLayers) {
        // Clears one layer's bit in each mask and leaves the rest: 1011 without 0010 becomes 1001.
        // Excluding a layer twice changes nothing more.
        const LayerMask others = ~LayerMask::Of({name});
        for (LayerMask* mask : {&groundCullingLayer, &roofCullingLayer, &wallCullingLayer}) {
            *mask = *mask & others;
        }
    }
}

Vec3 FPController::FlattenVectorOnSlopes(Vec3 vector) const {
    // Removes the part of the vector that points into or out of the ground. A level unit vector
    // heading straight up a 30 degree slope keeps a length of about 0.87, so climbing is slower.
    return ProjectOnPlane(vector, groundHitInfo.normal);
}

void FPController::OnEnable() {
    // What is registered here must come off again in `OnDisable`, or a disabled controller would
    // still answer the buttons.
    RegisterInputActions();
    GetCameraControl()->OnEnable_Internal();
    OnEnableCallback.Raise();
}

void FPController::OnStart() {
    defaultBounds = BoundsOfHeight(Capsule().Height());
    // The percentage is used as a fraction: 0.5 turns a height of 1.8 into 0.9.
    crouchBounds = BoundsOfHeight(defaultBounds.height * crouchHeightPercent);
    // Keeps the capsule's height but recentres it, so that standing up later returns to exactly
    // this shape.
    defaultBounds.ApplyTo(Capsule());
    defaultCameraHeight = GetCameraControl()->GetHinge()->LocalPosition().y;
    // The hinge drops by as much as the capsule shrinks: from 1.6, with heights of 1.8 and 0.9, it
    // goes to 0.7.
    crouchCameraHeight = defaultCameraHeight - (defaultBounds.height - crouchBounds.height);
    crouchCoroutineObject.emplace(this);

    // Starting both as grounded avoids a landing event at spawn. A body that starts in the air
    // reports leaving the ground instead.
    isGrounded = previouslyGrounded = true;
    OnGroundedCallback.Add(this, [this] { jumps.NoteLanding(); });
    OnBecomeAirCallback.Add(this, [this] { jumps.NoteTakeOff(); });
}

void FPController::OnUpdate() {
    Controller::OnUpdate();
    ReadInput();
    Sense();
    if (locomotionType == LocomotionType::Movement) {
        UpdateMovement();
    }
    // Ground changes are reported after this frame's movement, and in `Custom` locomotion too.
    GroundedCallbackHandler();
}

void FPController::OnDisable() {
    RemoveInputActions();
    GetCameraControl()->OnDisable_Internal();
    OnDisableCallback.Raise();
}

void FPController::UpdateMovement() {
    // The order matters. Input is smoothed first because this frame's direction is built from it.
    // Speed and direction are smoothed before they are recalculated, so they chase the targets of
    // the previous frame. Gravity comes last because it has the final say on the vertical speed.
    SmoothingInputProcessing();
    SmoothingSpeedProcessing();
    SmoothingDirectionProcessing();
    SmoothingInputMagnitudeProcessing();
    CalculateDirection();
    CalculateSpeed();
    CalculateMoveVector();
    CalculateControllerState();
    ApplyGravity();
}

void FPController::SmoothingInputProcessing() {
    // Keeps diagonals from being faster: (2, 2) becomes about (0.71, 0.71). A half-tilted stick
    // counts as a full one as well.
    inputVector = Normalized(inputVector);
    Approach(smoothInputVector, inputVector, smoothInputSpeed);
}

void FPController::SmoothingSpeedProcessing() {
    Approach(smoothCurrentSpeed, currentSpeed, smoothVelocitySpeed);
    // Only a sprint that may accelerate is shaped by the gait; otherwise the smoothed speed is
    // used as it is.
    finalSmoothCurrentSpeed =
        isSprint && CanAccelerate() ? gait.ShapeAcceleration(smoothCurrentSpeed, currentSpeed) : smoothCurrentSpeed;
}

void FPController::SmoothingDirectionProcessing() {
    Approach(smoothFinalMoveDirection, movementDirection, smoothFinalDirectionSpeed);
}

void FPController::SmoothingInputMagnitudeProcessing() {
    // The input has been normalized by now, so this eases between 0 and 1 and fades movement in on
    // a press and out on a release.
    Approach(smoothInputVectorMagnitude, Length(inputVector), smoothInputMagnitudeSpeed);
}

void FPController::CalculateDirection() {
    const Transform& body = GetTransform();
    movementDirection =
        FlattenVectorOnSlopes(body.Forward() * smoothInputVector.y + body.Right() * smoothInputVector.x);
}

void FPController::CalculateSpeed() {
    currentSpeed = gait.TargetSpeed(GetStance());
}

void FPController::CalculateControllerState() {
    using enum ControllerSystems::ControllerState;
    constexpr ControllerState Computed = Idle | Walking | Running | Sprinting | Jumped | InAir | Crouched | Zooming;
    // The computed flags are rebuilt each frame. Flags outside that set survive only while the
    // body is grounded with a target speed other than 0; standing still or being in the air drops
    // them.
    const ControllerState kept = isGrounded && currentSpeed != 0.0f ? controllerState & ~Computed : Disabled;
    controllerState = kept | gait.StateAt(currentSpeed, GetStance());
}

bool FPController::CanAccelerate() const {
    // Judged by the body's real velocity, not the wished one, so a body that is held back cannot
    // accelerate however long the button is held.
    return gait.IsFastEnough(GetVelocity()) && !isCrouched && !GetCameraControl()->IsZooming() &&
           gait.AllowsDirection(inputVector);
}

void FPController::CheckWallObstacle() {
    // The ray starts at the capsule's centre, so the radius is added: a range of 0.5 and a radius
    // of 0.3 cast 0.8, which reaches 0.5 beyond the side. Without a direction there is no ray and
    // no wall.
    const float range = wallCheckRange + Capsule().Radius();
    hasWallObstacle = !IsZero(movementDirection) &&
                      Physics::CastRay({WorldCenter(), movementDirection}, range, wallCullingLayer, Triggers::Ignore);
}

void FPController::CheckRoofObstacle() {
    hasRoofObstacle = Physics::AnyInSphere(Crown(), roofCheckRadius, roofCullingLayer, Triggers::Ignore);
}

Routine FPController::CrouchProcessing(bool crouch) {
    // Set before the body has changed size, so speed, state and jumping respond at once instead of
    // after the blend.
    isCrouched = crouch;
    const Ref<Transform> hinge = GetCameraControl()->GetHinge();
    // Starting from the current position lets a crouch that is reversed halfway continue from
    // there without a jump.
    Vec3 hingePosition = hinge->LocalPosition();
    for (float time = 0.0f; time < 1.0f;) {
        // Each frame blends on from the one before, which would not stand still in a pause.
        if (Time::Delta() > 0.0f) {
            time = ControllerSystems::AdvanceCrouch(time, crouchDuration);
            const float share = crouchCurve.Evaluate(time);
            BodyBounds bounds = BodyBounds::Of(Capsule());
            bounds.BlendToward(crouch ? crouchBounds : defaultBounds, share);
            bounds.ApplyTo(Capsule());
            // The share applies to the distance still left, not to the whole. From 1.6 toward 0.7,
            // a share of 0.5 gives 1.15 and a second one 0.925. The target is met exactly only
            // when the curve reaches 1.
            hingePosition.y = Lerp(hingePosition.y, crouch ? crouchCameraHeight : defaultCameraHeight, share);
            hinge->SetLocalPosition(hingePosition);
        }
        // Yields in a pause as well; without that the loop would spin forever, because time does
        // not advance there.
        co_yield NextFrame{};
    }
}

void FPController::RegisterInputActions() {
    // A jump needs only the press. The other actions also need the release, to end what is held.
    InputReceiver::JumpAction()->OnPerformed.Add(this, &FPController::OnJumpAction);
    InputReceiver::CrouchAction()->AddPressAndRelease(this, &FPController::OnCrouchAction);
    InputReceiver::SprintAction()->AddPressAndRelease(this, &FPController::OnSprintAction);
    InputReceiver::LightWalkAction()->AddPressAndRelease(this, &FPController::OnLightWalkAction);
}

void FPController::RemoveInputActions() {
    InputReceiver::JumpAction()->OnPerformed.Remove(this, &FPController::OnJumpAction);
    InputReceiver::CrouchAction()->RemovePressAndRelease(this, &FPController::OnCrouchAction);
    InputReceiver::SprintAction()->RemovePressAndRelease(this, &FPController::OnSprintAction);
    InputReceiver::LightWalkAction()->RemovePressAndRelease(this, &FPController::OnLightWalkAction);
}

bool FPController::Steer(bool onGround) {
    // All three factors are smoothed: a unit direction at 5 m/s with a magnitude of 0.5 gives 2.5
    // m/s.
    const Vec3 wished = smoothFinalMoveDirection * finalSmoothCurrentSpeed * smoothInputVectorMagnitude;
    if (onGround && !hasWallObstacle) {
        moveVector = wished;
        return true;
    }
    if (!onGround && airControl) {
        // The vertical target is the current value, so steering in the air leaves the fall alone.
        // Without input the much lower rate lets the body keep nearly all its momentum.
        Approach(moveVector, Vec3(wished.x, moveVector.y, wished.z), HasInput() ? airControlPersent : AirCoastingRate);
    }
    return false;
}

void FPController::Fall() {
    // Adds up over frames: a gravity of 9.81 with a multiplier of 2 adds about 0.39 m/s of fall in
    // 0.02 s.
    moveVector += Physics::Gravity() * gravityMultiplier * Time::Delta();
    if (hasRoofObstacle) {
        moveVector.y = ROOF_BREAK_FORCE;
    }
}

void FPController::JumpHandler() {
    if (pendingJump) {
        pendingJump->ApplyTo(moveVector);
        OnJumpCallback.Raise();
        // The request stays set while the listeners run, so a jump requested from inside one is
        // cleared along with it.
        pendingJump.reset();
    }
}

void FPController::RaiseMove() {
    if (const Vec3 velocity = GetVelocity(); !IsZero(velocity)) {
        OnMoveCallback.Raise(velocity);
    }
}

Vec3 FPController::WorldCenter() const {
    return GetTransform().TransformPoint(Capsule().Center());
}

BodyBounds FPController::BoundsOfHeight(float height) const {
    // Puts the capsule's lower end at the foot clearance for any height, so crouching shrinks it
    // from the top and the feet stay put. With a clearance of 0.08, heights of 1.8 and 0.9 get
    // centres at 0.98 and 0.53.
    return {Axis::Up * (height * 0.5f + FootClearance()), height};
}

ControllerSystems::Stance FPController::GetStance() const {
    return {.input = inputVector,
            .walkSpeed = walkSpeed,
            .canAccelerate = CanAccelerate(),
            .sprint = isSprint,
            .lightWalk = isLightWalk,
            .grounded = isGrounded,
            .jumped = IsJumped(),
            .crouched = isCrouched,
            .zooming = GetCameraControl()->IsZooming()};
}

void FPController::GroundedCallbackHandler() {
    // Stores the new value while comparing the old one, so each change raises one event and a
    // steady state raises none.
    if (std::exchange(previouslyGrounded, isGrounded) != isGrounded) {
        (isGrounded ? OnGroundedCallback : OnBecomeAirCallback).Raise();
    }
}

void FPController::OnJumpAction() {
    // A press while crouched never reaches the jump rules. Since the crouch flag clears when
    // standing up begins, a press is considered again while the capsule is still growing.
    if (!isCrouched && jumps.AcceptPress(isGrounded)) {
        MakeJump(jumps.jumpForce);
    }
}

void FPController::OnCrouchAction(const InputContext& input) {
    const bool pressed = input.phase == InputPhase::Performed;
    // With `Hold`, press and release both pass and crouching follows the button. Otherwise a
    // release is ignored and each press flips the current stance.
    if (pressed || crouchActionType == InputHandleType::Hold) {
        Crouch(crouchActionType == InputHandleType::Hold ? pressed : !isCrouched);
    }
}

void FPController::OnSprintAction(const InputContext& input) {
    isSprint = input.phase == InputPhase::Performed;
    if (isSprint) {
        // Sprinting stands the body up, because a crouched one cannot accelerate. Releasing sprint
        // does not crouch it again.
        Crouch(false);
    }
}

void FPController::OnLightWalkAction(const InputContext& input) {
    // Any phase other than `Performed` counts as a release.
    isLightWalk = input.phase == InputPhase::Performed;
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
