#pragma once

#include "characters/cameras/FieldOfViewSettings.h"
#include "characters/cameras/effects/HeadBobSettings.h"
#include "characters/cameras/effects/PlayerCameraEffect.h"
#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects {

/// Bobs its hinge while the player moves on the ground, and leaves it where it is otherwise. Deactivating the player
/// ends it for good.
class CameraHeadBobEffect final : public PlayerCameraHingeEffect {
public:
    static void Describe(engine::TypeBuilder<CameraHeadBobEffect>& type);

    void Initialization(ControllerSystems::PlayerController& player, PlayerCamera& camera) override;

    engine::Ref<HeadBobSettings> GetSettings() const { return settings; }
    void SetSettings(engine::Ref<HeadBobSettings> value) { settings = value; }

private:
    engine::Routine HeadBobProcessing();
    void Bob();
    float DirectionFactor() const;
    void DoPositionBob(float amplitude, float advance);
    void DoRotationBob(float amplitude, float advance);

    engine::Ref<HeadBobSettings> settings;

    engine::Ref<ControllerSystems::PlayerController> controller;
    engine::Vec2 positionScroll; ///< The curves' running times.
    engine::Vec2 rotationScroll;
    CoreModules::CoroutineObject<> coroutineObject;
};

/// Dips and tips its hinge on landing: the faster the fall, the deeper.
class CameraLandingEffect final : public PlayerCameraHingeEffect {
public:
    static void Describe(engine::TypeBuilder<CameraLandingEffect>& type);

    void Initialization(ControllerSystems::PlayerController& player, PlayerCamera& camera) override;

private:
    void OnGroundCallback();
    engine::Routine EffectProcessing(float amount);

    engine::Vec2 amountLimit{0.1f, 0.35f}; ///< The least and the greatest dip, in metres.
    float amountPersent = 0.5f;            ///< Dip for each metre per second of the fall.
    float angle = 2.5f;                    ///< Degrees of pitch where the curve is -1.
    float duration = 0.35f;                ///< Seconds.
    engine::Curve curve{{{0.0f, 0.0f}, {0.2f, -1.0f}, {1.0f, 0.0f}}};

    engine::Ref<ControllerSystems::PlayerController> controller;
    CoreModules::CoroutineObject<float> coroutineObject;
};

/// Rolls its hinge into a strafe and back again. It acts only while the body moves.
class CameraSideSwayEffect final : public PlayerCameraHingeEffect {
public:
    static void Describe(engine::TypeBuilder<CameraSideSwayEffect>& type);

    void Initialization(ControllerSystems::PlayerController& player, PlayerCamera& camera) override;

    float GetSwayAmount() const { return maxAngle; }
    void SetSwayAmount(float value) { maxAngle = value; }
    float GetSwaySpeed() const { return swaySpeed; }
    void SetSwaySpeed(float value) { swaySpeed = value; }
    float GetReturnSpeed() const { return resetSpeed; }
    void SetReturnSpeed(float value) { resetSpeed = value; }

private:
    void OnMove();
    void DoSway(float strafe);
    void ResetSway();

    float maxAngle = 2.0f;  ///< Degrees.
    float swaySpeed = 3.0f; ///< Rates per second.
    float resetSpeed = 5.0f;

    engine::Ref<ControllerSystems::PlayerController> controller;
};

/// Widens the view during a sprint. Its return to the default replaces any other transition, a zoom's too.
class SprintFOVEffect final : public PlayerCameraEffect {
public:
    static void Describe(engine::TypeBuilder<SprintFOVEffect>& type);

    void Initialization(ControllerSystems::PlayerController& player, PlayerCamera& camera) override;

private:
    void OnMoveCallback();

    FieldOfViewSettings sprintFOV = FieldOfViewSettings::LinearChange(10.0f, 0.5f);

    engine::Ref<ControllerSystems::PlayerController> controller;
    engine::Ref<PlayerCamera> cameraControl;
    bool isSprintFOV = false;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects
