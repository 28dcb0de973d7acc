#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Turns input into a 2D control vector: a controller's movement, a camera's look rate.
class IControlInput {
public:
    virtual ~IControlInput() = default;
    virtual engine::Vec2 GetControlInput() const = 0;
};

/// Can be put back to rest.
class IRestorable {
public:
    virtual ~IRestorable() = default;
    virtual void Restore() = 0;
};

} // namespace TarnwickFPSRuntime::SystemModules
