#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// A minimum and a maximum, each bounded from the outside by a limit. Nothing keeps the minimum below the maximum.
class RangedFloat {
public:
    static void Describe(engine::TypeBuilder<RangedFloat>& type);

    RangedFloat() = default;
    /// With limits 1 beyond each end.
    RangedFloat(float min, float max) : RangedFloat(min, max, min - 1.0f, max + 1.0f) {}
    RangedFloat(float min, float max, float minLimit, float maxLimit)
        : min(min), max(max), minLimit(minLimit), maxLimit(maxLimit) {}

    float GetMin() const { return min; }
    void SetMin(float value) { min = value > minLimit ? value : minLimit; }
    float GetMax() const { return max; }
    void SetMax(float value) { max = value < maxLimit ? value : maxLimit; }
    // A new limit applies from the next `SetMin` or `SetMax` on.
    float GetMinLimit() const { return minLimit; }
    void SetMinLimit(float value) { minLimit = value; }
    float GetMaxLimit() const { return maxLimit; }
    void SetMaxLimit(float value) { maxLimit = value; }

    /// The limits do not count.
    bool Equals(const RangedFloat& other) const { return min == other.min && max == other.max; }
    bool operator==(const RangedFloat& other) const { return Equals(other); }
    std::size_t GetHashCode() const;
    std::string ToString() const;

private:
    float min = 0.0f;
    float max = 0.0f;
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
};

} // namespace TarnwickFPSRuntime::CoreModules
