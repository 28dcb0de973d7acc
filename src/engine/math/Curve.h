#pragma once

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f; ///< Slopes, in value per unit of time. An infinite one makes a step.
    float outTangent = 0.0f;
    float inWeight = 1.0f / 3.0f; ///< How far each tangent reaches into its segment, as a share of it.
    float outWeight = 1.0f / 3.0f;
};

/// A float over time, through keys joined by cubic segments.
///
/// In data: a number (a constant), a list of keys, or `{ "keys": [...], "wrap": "Loop" }`. A key is `[time, value]`
/// (with straight lines to its neighbours), `[time, value, in, out]` or `[time, value, in, out, inWeight, outWeight]`.
class Curve {
public:
    /// What lies beyond the first and last key.
    enum class Wrap { Clamp, Loop };

    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys, Wrap wrap = Wrap::Clamp);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for an empty curve.
    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<CurveKey> keys;
    Wrap wrap = Wrap::Clamp;
};

} // namespace engine
