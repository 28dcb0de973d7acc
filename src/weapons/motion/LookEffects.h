#pragma once

#include "characters/cameras/PlayerCamera.h"
#include "weapons/motion/WeaponEffectSystem.h"

namespace TarnwickFPSRuntime::WeaponModules::EffectSystem {

/// Lets the weapon lag behind the look: the input pushes it aside in each frame, and it settles back.
class SwayEffect final : public Effect {
public:
    static void Describe(engine::TypeBuilder<SwayEffect>& type);

    void Initialize(engine::Transform& weapon) override;
    void OnAnimationUpdate() override;

private:
    float positionAmountX = 0.0001f; ///< Metres per frame, at an axis value of 1.
    float positionAmountY = 0.0001f;
    float positionSnappiness = 2.5f;     ///< How fast it settles, per second.
    float positionSnappinessBack = 5.0f; ///< The same, once it is as good as at rest.
    float rotationAmountX = 0.0025f;     ///< Degrees per frame, at an axis value of 1.
    float rotationAmountY = 0.0025f;
    float rotationAmountZ = -0.0025f;
    float rotationSnappiness = 2.5f;
    float rotationSnappinessBack = 5.0f;
    float zoomModifier = 0.25f;       ///< Multiplies the input while zooming.
    engine::Vec2 invert{-1.0f, 1.0f}; ///< The sign of each look axis.

    engine::Ref<engine::Transform> hinge;
    engine::Ref<SystemModules::CameraSystems::PlayerCamera> playerCamera;
    engine::Vec3 targetPosition;
    engine::Vec3 targetRotation;
};

/// Raises the weapon as the player looks down and lowers it as the player looks up, except while zooming.
class RealisticPerspectiveEffect final : public Effect {
public:
    static void Describe(engine::TypeBuilder<RealisticPerspectiveEffect>& type);

    /// An Euler angle as a turn either way: 350 is -10.
    static float EulerToRotation(float angle);

    void Initialize(engine::Transform& weapon) override;
    void OnAnimationUpdate() override;

private:
    float amount = 0.0025f;   ///< Metres per degree of pitch.
    bool interpolate = true;  ///< Otherwise it follows the pitch at once.
    float smooth = 12.5f;     ///< How fast it follows, per second.
    float zoomSmooth = 12.5f; ///< How fast it returns for a zoom, per second.

    engine::Ref<engine::Transform> hinge;
    engine::Ref<SystemModules::CameraSystems::PlayerCamera> camera;
};

} // namespace TarnwickFPSRuntime::WeaponModules::EffectSystem
