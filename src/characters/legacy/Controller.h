#pragma once

#include "characters/legacy/ControllerInterfaces.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

/// A controller of the older generation as others see it. It starts and runs its camera control.
/// @deprecated Use Controller from TarnwickFPSRuntime.SystemModules.ControllerSystem instead.
class Controller : public engine::Component,
                   public IController,
                   public IControllerMovement,
                   public IControllerCamera,
                   public IControllerSpeed,
                   public IControllerJump,
                   public IControllerState,
                   public IControllerInput,
                   public IControllerEnabled,
                   public TarnwickFPSRuntime::IControllerGrounded,
                   public TarnwickFPSRuntime::IControllerCrouch,
                   public IControllerPhysics,
                   public IControllerCallbacks {
public:
    enum class LocomotionType {
        Movement, ///< The controller moves its body.
        Custom    ///< It leaves the body to someone else, but still looks, reads input and reports the ground.
    };
    friend engine::EnumNames NamesOf(LocomotionType) { return "Movement Custom"; }

    static void Describe(engine::TypeBuilder<Controller>& type);

    engine::Event<> OnBecomeAirCallback;

    bool IsEnabled() const final { return Component::IsEnabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }

    /// Whether it follows input on the ground, with no wall ahead.
    virtual bool IsMoving() const = 0;
    virtual void SetLocomotionType(LocomotionType value) = 0;

    void MakeJump(float force) final { MakeJump(force, GetTransform().Up(), true); }
    void MakeJump(float force, engine::Vec3 direction) { MakeJump(force, direction, true); }
    /// With `saveVelocity` the horizontal movement is kept.
    virtual void MakeJump(float force, engine::Vec3 direction, bool saveVelocity) = 0;

    virtual void SetWalkSpeed(float value) = 0;
    virtual void SetRunSpeed(float value) = 0;
    virtual void SetSprintSpeed(float value) = 0;
    // Beware of the Cyrillic letter in these two names: see `IControllerSpeed`.
    virtual void SetBackwardSpeedPerсent(float value) = 0;
    virtual void SetSideSpeedPerсent(float value) = 0;
    /// Whether the body can be steered in the air.
    virtual bool AirControl() const = 0;
    virtual void AirControl(bool value) = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
