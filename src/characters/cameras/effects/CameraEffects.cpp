/*
 * Runs four camera effects: three pose a hinge and one changes the field of view. Each is handed
 * the controller in `Initialization` and then works by itself: the head bob in a routine that
 * checks the player every frame, the landing in a routine started by the grounded callback, the
 * sway and the sprint view from the move callback. The head bob and the sway start from the pose
 * they find on the hinge, whereas the landing overwrites it.
 */
#include "characters/cameras/effects/CameraEffects.h"

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "characters/controllers/Transitions.h"
#include "core/attributes/TarnwickBaseAttribute.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules::ControllerSystems;
using TarnwickFPSRuntime::CoreModules::ReferenceContent;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects {
namespace {

// Covers a share of the remaining angle, so the turn slows as it nears the target. At rate 10 and
// a frame of 0.02 s the share is a fifth.
void TurnToward(Transform& hinge, Quat target, float rate) {
    hinge.SetLocalRotation(Slerp(hinge.LocalRotation(), target, rate * Time::Delta()));
}

} // namespace

void CameraHeadBobEffect::Describe(TypeBuilder<CameraHeadBobEffect>& type) {
    type.Base<PlayerCameraHingeEffect>()
        .With(ReferenceContent("Head Bob", "Transform/HeadBob Effect"))
        .Field("settings", &CameraHeadBobEffect::settings);
}

void CameraHeadBobEffect::Initialization(PlayerController& player, PlayerCamera& /*camera*/) {
    controller = player;
    coroutineObject.SetOwner(player);
    coroutineObject.Start(this, &CameraHeadBobEffect::HeadBobProcessing);
}

Routine CameraHeadBobEffect::HeadBobProcessing() {
    while (true) {
        if (controller->IsMoving()) {
            Bob();
        }
        // The wait stands outside the condition. Inside it, a player at rest would keep the loop
        // spinning within one frame.
        co_yield NextFrame{};
    }
}

void CameraHeadBobEffect::Bob() {
    HeadBobSettings::Multiplier multiplier;
    // A state without an entry leaves both the hinge and the running curve times untouched, so the
    // bob later resumes where it stopped.
    if (!settings->TryGetMultiplier(controller->GetState(), multiplier)) {
        return;
    }
    const float amplitude = multiplier.GetAmplitude() * DirectionFactor();
    const float advance = multiplier.GetFrequency() * Time::Delta();
    if (settings->PositionBobEnabled()) {
        DoPositionBob(amplitude, advance);
    }
    if (settings->RotationBobEnabled()) {
        DoRotationBob(amplitude, advance);
    }
}

float CameraHeadBobEffect::DirectionFactor() const {
    const Vec2 input = controller->GetControlInput();
    // Backward is tested first, so an input of (1, -1) takes the backward share. The side share is
    // for a pure strafe: (0.7, 0.7) gets 1.
    if (input.y == -1.0f) {
        return controller->GetBackwardSpeedPercent();
    }
    return input.x != 0.0f && input.y == 0.0f ? controller->GetSideSpeedPercent() : 1.0f;
}

void CameraHeadBobEffect::DoPositionBob(float amplitude, float advance) {
    const HeadBobSettings& bob = *settings;
    // The curve time is summed up frame by frame, so a new state's frequency changes the pace
    // without a jump in the wave. With frequency 4, a multiplier of 1 and a frame of 0.02 s, it
    // moves on by 0.08.
    positionScroll += advance * Vec2(bob.GetPositionFrequencyX(), bob.GetPositionFrequencyY());
    const float x = bob.GetPositionCurveX().Evaluate(positionScroll.x) * bob.GetPositionAmplitudeX();
    const float y = bob.GetPositionCurveY().Evaluate(positionScroll.y) * bob.GetPositionAmplitudeY();

    Vec3 position = GetHinge()->LocalPosition();
    // The target repeats the hinge's own z, so the bob moves it only sideways and up or down.
    Approach(position, Vec3(x * amplitude, y * amplitude, position.z), bob.GetSpeed());
    GetHinge()->SetLocalPosition(position);
}

void CameraHeadBobEffect::DoRotationBob(float amplitude, float advance) {
    const HeadBobSettings& bob = *settings;
    rotationScroll += advance * Vec2(bob.GetRotationFrequencyX(), bob.GetRotationFrequencyY());
    const float pitch = bob.GetRotationCurveX().Evaluate(rotationScroll.x) * bob.GetRotationAmplitudeX();
    const float yaw = bob.GetRotationCurveY().Evaluate(rotationScroll.y) * bob.GetRotationAmplitudeY();

    // The present roll goes into the target, so that the bob does not pull a roll on this hinge
    // back to zero.
    const float roll = GetHinge()->LocalEulerAngles().z;
    TurnToward(*GetHinge(), FromEuler(pitch * amplitude, yaw * amplitude, roll), bob.GetSpeed());
}

void CameraLandingEffect::Describe(TypeBuilder<CameraLandingEffect>& type) {
    type.Base<PlayerCameraHingeEffect>()
        .With(ReferenceContent("Landing Bob", "Transform/Landing Effect"))
        .Field("amountLimit", &CameraLandingEffect::amountLimit)
        .Field("amountPersent", &CameraLandingEffect::amountPersent)
        .Field("angle", &CameraLandingEffect::angle)
        .Field("duration", &CameraLandingEffect::duration)
        .Field("curve", &CameraLandingEffect::curve);
}

void CameraLandingEffect::Initialization(PlayerController& player, PlayerCamera& /*camera*/) {
    controller = player;
    coroutineObject.SetOwner(player);
    player.OnGroundedCallback.Add(this, &CameraLandingEffect::OnGroundCallback);
}

void CameraLandingEffect::OnGroundCallback() {
    // Falling is a negative y velocity, so the sign is turned. A body that is level or rising gets
    // no dip.
    if (const float fall = -controller->GetVelocity().y; fall > 0.0f) {
        coroutineObject.Start(this, &CameraLandingEffect::EffectProcessing, fall, true);
    }
}

Routine CameraLandingEffect::EffectProcessing(float amount) {
    // With the defaults, a fall of 0.5 m/s dips 0.25, one of 5 m/s is held to 0.35, and one of 0.1
    // m/s is raised to 0.1.
    const float depth = Clamp(amount * amountPersent, amountLimit.x, amountLimit.y);
    for (float time = 0.0f; time < 1.0f;) {
        // Time advances before the curve is read, so the pass that reaches the end still poses the
        // hinge. The default curve ends at 0, which brings it back to rest.
        time = AdvanceTransition(time, duration);
        const float dip = curve.Evaluate(time);
        GetHinge()->SetLocalPosition({0.0f, dip * depth, 0.0f});
        // The depth does not scale the tip: at a curve value of -1 the pitch is 2.5 degrees by
        // default, however fast the fall.
        GetHinge()->SetLocalEulerAngles({-dip * angle, 0.0f, 0.0f});
        co_yield NextFrame{};
    }
}

void CameraSideSwayEffect::Describe(TypeBuilder<CameraSideSwayEffect>& type) {
    type.Base<PlayerCameraHingeEffect>()
        .With(ReferenceContent("Side Sway", "Transform/Side Sway Effect"))
        .Field("maxAngle", &CameraSideSwayEffect::maxAngle)
        .Field("swaySpeed", &CameraSideSwayEffect::swaySpeed)
        .Field("resetSpeed", &CameraSideSwayEffect::resetSpeed);
}

void CameraSideSwayEffect::Initialization(PlayerController& player, PlayerCamera& /*camera*/) {
    controller = player;
    player.OnMoveCallback.Add(this, &CameraSideSwayEffect::OnMove);
}

void CameraSideSwayEffect::OnMove() {
    if (const float strafe = controller->GetControlInput().x; strafe != 0.0f) {
        DoSway(strafe);
    } else {
        ResetSway();
    }
}

void CameraSideSwayEffect::DoSway(float strafe) {
    const Vec3 angles = GetHinge()->LocalEulerAngles();
    // A strafe to positive x aims at a roll of -2 degrees by default, the other way at +2. Only
    // the sign of the input counts, and pitch and yaw are kept.
    TurnToward(*GetHinge(), FromEuler(angles.x, angles.y, -Sign(strafe) * maxAngle), swaySpeed);
}

void CameraSideSwayEffect::ResetSway() {
    // The target is no rotation at all, so any pitch or yaw on this hinge fades along with the
    // roll.
    TurnToward(*GetHinge(), Quat(), resetSpeed);
}

void SprintFOVEffect::Describe(TypeBuilder<SprintFOVEffect>& type) {
    type.Base<PlayerCameraEffect>()
        .With(ReferenceContent("Sprinting Field Of View", "Field Of View/Sprint Effect"))
        .Field("sprintFOV", &SprintFOVEffect::sprintFOV);
}

void SprintFOVEffect::Initialization(PlayerController& player, PlayerCamera& camera) {
    controller = player;
    cameraControl = camera;
    player.OnMoveCallback.Add(this, &SprintFOVEffect::OnMoveCallback);
}

void SprintFOVEffect::OnMoveCallback() {
    const bool sprinting = controller->HasState(ControllerState::Sprinting);
    // The view is changed only when sprinting starts or stops. Without this test each move
    // callback would ask for the transition again.
    if (sprinting != isSprintFOV) {
        cameraControl->ChangeFieldOfView(sprinting ? sprintFOV : cameraControl->GetDefaultFOVSettings(), true);
        isSprintFOV = sprinting;
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects
