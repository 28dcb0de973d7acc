#pragma once

namespace TarnwickFPSRuntime::CoreModules {

/// What a weapon fires at by itself. Having health is not enough: only the game's zombies are targets.
class ILivingTarget {
public:
    virtual ~ILivingTarget() = default;
    virtual bool IsAlive() const = 0;
};

} // namespace TarnwickFPSRuntime::CoreModules
