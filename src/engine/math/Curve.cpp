/*
 * Evaluates keyed curves. The constructor sorts the keys, which lets `Evaluate` find the segment
 * around a time by binary search. `Interpolate` then turns the share of time passed into a Bezier
 * parameter and uses that to blend the values.
 */
#include "engine/math/Curve.h"

#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {
namespace {

float Bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * u * (v * p1 + u * p2) + u * u * u * p3;
}

/// The Bezier parameter at which a segment with these weights has covered `share` of its time.
float ParameterAt(float share, float outWeight, float inWeight) {
    constexpr float Even = 1.0f / 3.0f;
    // With both weights at a third, time runs evenly along the parameter, so the search can be
    // skipped.
    if (std::abs(outWeight - Even) < 1e-6f && std::abs(inWeight - Even) < 1e-6f) {
        return share;
    }
    float low = 0.0f;
    float high = 1.0f;
    // Halves the range 22 times, down to about 2.4e-7. This needs time never to fall as the
    // parameter rises, which holds for weights from 0 to 1.
    for (int i = 0; i < 22; ++i) {
        const float middle = 0.5f * (low + high);
        (Bezier(0.0f, outWeight, 1.0f - inWeight, 1.0f, middle) < share ? low : high) = middle;
    }
    return low;
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    // Holds the old value until the next key's time, and keeps infinity out of the arithmetic
    // below.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    // From (0, 0) to (2, 4) with slope 2 and weight 1/3, the first control value is 2 * 1/3 * 2 =
    // 1.33, a third of the way up.
    return Bezier(from.value, from.value + from.outTangent * from.outWeight * span,
                  to.value - to.inTangent * to.inWeight * span, to.value,
                  ParameterAt((time - from.time) / span, from.outWeight, to.inWeight));
}

} // namespace

Curve::Curve(std::vector<CurveKey> keys, Wrap wrap) : keys(std::move(keys)), wrap(wrap) {
    // Stable, so keys at the same time keep their given order, and at that time the last of them
    // wins.
    std::ranges::stable_sort(this->keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) {
    return Curve({{0.0f, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents default to 0, which makes the curve flat at both ends.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (wrap == Wrap::Loop) {
        // With keys at times 1 and 3, time 6 becomes 1 + Repeat(5, 2) = 2.
        time = keys.front().time + Repeat(time - keys.front().time, keys.back().time - keys.front().time);
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    // Here the previous key is at or before `time` and the next one after it, so the span is above
    // zero.
    return next == keys.end() ? keys.back().value : Interpolate(*std::prev(next), *next, time);
}

} // namespace engine
