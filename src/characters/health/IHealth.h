#pragma once

namespace TarnwickFPSRuntime::SystemModules {

/// Anything whose health can be read.
class IHealth {
public:
    virtual ~IHealth() = default;
    virtual float GetHealth() const = 0;
    virtual bool IsAlive() const = 0;
};

} // namespace TarnwickFPSRuntime::SystemModules
