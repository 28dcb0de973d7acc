#pragma once

#include "characters/controllers/Gait.h"

// The contracts of the older controller generation. New code uses those of characters/controllers/.

namespace TarnwickFPSRuntime {

class FPCameraControl;

class IController {
public:
    virtual ~IController() = default;
    /// The body's own, in the world, in metres per second.
    virtual engine::Vec3 GetVelocity() const = 0;
};

/// @deprecated
class IControllerCamera {
public:
    virtual ~IControllerCamera() = default;
    virtual engine::Ref<FPCameraControl> GetCameraControl() const = 0;
};

/// Speeds in metres per second.
class IControllerSpeed {
public:
    virtual ~IControllerSpeed() = default;
    /// The speed that the last frame aimed for, unsmoothed.
    virtual float GetSpeed() const = 0;
    virtual float GetWalkSpeed() const = 0;
    virtual float GetRunSpeed() const = 0;
    virtual float GetSprintSpeed() const = 0;
    // Beware: the "c" of "Percent" in these two and in their setters is the Cyrillic letter U+0441. Typed with a Latin
    // one, the name is not found: copy it from here.
    virtual float GetBackwardSpeedPerсent() const = 0;
    virtual float GetSideSpeedPerсent() const = 0;
};

class IControllerJump {
public:
    virtual ~IControllerJump() = default;
    /// Jumps along the body's own up in the next frame, at that many metres per second.
    virtual void MakeJump(float force) = 0;
    /// Whether a jump has been requested and has not yet reached the body.
    virtual bool IsJumped() const = 0;
};

class IControllerInput {
public:
    virtual ~IControllerInput() = default;
    /// x is to the right, y forward.
    virtual engine::Vec2 GetMovementInput() const = 0;
    virtual float GetHorizontalInput() const = 0;
    virtual float GetVerticalInput() const = 0;
};

class IControllerEnabled {
public:
    virtual ~IControllerEnabled() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

class IControllerGrounded {
public:
    virtual ~IControllerGrounded() = default;
    virtual bool IsGrounded() const = 0;
};

class IControllerCrouch {
public:
    virtual ~IControllerCrouch() = default;
    virtual void Crouch(bool value) = 0;
    virtual bool IsCrouched() const = 0;
    virtual float GetCrouchSpeed() const = 0;
};

/// No controller of this generation implements it.
class IControllerKinematic {
public:
    virtual ~IControllerKinematic() = default;
    virtual void SetKinematic(bool isKinematic) = 0;
};

class IControllerCallbacks {
public:
    virtual ~IControllerCallbacks() = default;

    /// After each move that left the body with a velocity, with that velocity.
    engine::Event<engine::Vec3> OnMoveCallback;
    engine::Event<> OnGroundedCallback;
    engine::Event<> OnJumpCallback;
    engine::Event<> OnEnableCallback;
    engine::Event<> OnDisableCallback;
};

} // namespace TarnwickFPSRuntime

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

// Both generations have the same flags.
/// @deprecated Use Controller from TarnwickFPSRuntime.SystemModules.ControllerSystem instead.
using ControllerState = ControllerSystems::ControllerState;
/// @deprecated Use Controller from TarnwickFPSRuntime.SystemModules.ControllerSystem instead.
using AccelerationDirection = ControllerSystems::Gait::AccelerationDirection;

/// @deprecated Use Controller from TarnwickFPSRuntime.SystemModules.ControllerSystem instead.
enum class InputHandleType {
    Trigger, ///< Each press toggles.
    Hold     ///< Active while held.
};
inline engine::EnumNames NamesOf(InputHandleType) {
    return "Trigger Hold";
}

/// @deprecated Use Controller from TarnwickFPSRuntime.SystemModules.ControllerSystem instead.
class IControllerMovement {
public:
    virtual ~IControllerMovement() = default;
    /// Where the last frame wished to go; shorter than 1 on slopes.
    virtual engine::Vec3 GetMovementDirection() const = 0;
};

/// @deprecated Use Controller from TarnwickFPSRuntime.SystemModules.ControllerSystem instead.
class IControllerState {
public:
    virtual ~IControllerState() = default;
    virtual ControllerState GetState() const = 0;
    /// Whether the state is exactly that.
    virtual bool CompareState(ControllerState state) const = 0;
    /// Whether the state has any of those flags.
    virtual bool HasState(ControllerState state) const = 0;
};

/// @deprecated Use Controller from TarnwickFPSRuntime.SystemModules.ControllerSystem instead.
class IControllerPhysics {
public:
    virtual ~IControllerPhysics() = default;
    /// The factor on the world's gravity.
    virtual float GetGravityMultiplier() const = 0;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
