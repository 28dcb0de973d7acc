#pragma once

#include "characters/legacy/FPCharacterController.h"
#include "characters/rig/CharacterIKSystem.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Feet, look and hands for the third-person body of the older controller, which must be on this object or above it.
class RemoteBodyIK : public CharacterIKSystem {
public:
    engine::Vec3 GetVelocity() const override { return controller->GetVelocity(); }
    engine::Ref<engine::Animator> GetAnimator() const override { return animator; }
    /// None: the controller alone sizes its capsule.
    engine::Ref<engine::CapsuleCollider> GetCapsuleCollider() const override { return nullptr; }

    void SetAnimator(engine::Ref<engine::Animator> value) { animator = value; }
    engine::Ref<ControllerModules::FPCharacterController> GetController() const { return controller; }
    void SetController(engine::Ref<ControllerModules::FPCharacterController> value) { controller = value; }

protected:
    void OnCreate() override;

private:
    engine::Ref<ControllerModules::FPCharacterController> controller;
    engine::Ref<engine::Animator> animator;
};

} // namespace TarnwickFPSRuntime::SystemModules
