#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// A player controller's figures at one moment.
struct PlayerStats {
    float speed = 0.0f;
    engine::Vec2 inputVector;
    engine::Vec3 velocity;
    std::string state; ///< The names of its state flags: "Walking, Crouched", or "Disabled" for none.
    bool isGrounded = false;
    bool isMoving = false;
    bool isCrouched = false;
};

/// A player controller, as the stats overlay sees it.
class IPlayerStats {
public:
    virtual ~IPlayerStats() = default;
    virtual PlayerStats GetPlayerStats() const = 0;
};

} // namespace TarnwickFPSRuntime::CoreModules
