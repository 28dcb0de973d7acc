#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

class PlayerCamera;

/// Hands out the player's camera.
class IPlayerCamera {
public:
    virtual ~IPlayerCamera() = default;
    virtual engine::Ref<PlayerCamera> GetPlayerCamera() const = 0;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
