#pragma once

#include "characters/controllers/ControllerState.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

class IControllerGrounded {
public:
    virtual ~IControllerGrounded() = default;
    virtual bool IsGrounded() const = 0;
};

class IControllerVelocity {
public:
    virtual ~IControllerVelocity() = default;
    /// In the world, in metres per second.
    virtual engine::Vec3 GetVelocity() const = 0;
};

/// A body that can be told not to move itself.
class IControllerKinematic {
public:
    virtual ~IControllerKinematic() = default;
    virtual void IsKinematic(bool value) = 0;
    virtual bool IsKinematic() const = 0;
};

class IControllerCrouch {
public:
    virtual ~IControllerCrouch() = default;
    virtual bool IsCrouched() const = 0;
    virtual void Crouch(bool value) = 0;
};

class IPlayerJump {
public:
    virtual ~IPlayerJump() = default;
    virtual void Jump(float force) = 0;
    /// Whether a jump has been requested and not yet applied.
    virtual bool IsJumped() const = 0;
};

class IPlayerState {
public:
    virtual ~IPlayerState() = default;
    virtual ControllerState GetState() const = 0;
    /// Whether the state is exactly that.
    virtual bool CompareState(ControllerState state) const = 0;
    /// Whether the state has any of those flags.
    virtual bool HasState(ControllerState state) const = 0;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
