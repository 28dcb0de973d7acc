#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Tests the minimum first, so `min > max` is allowed.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Clamps `t` to 0..1, as all interpolations here do unless their name says otherwise.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, in 0..1; 0 for an empty range.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t);
/// Moves by at most `maxDelta`, never past the target.
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
/// Equal but for rounding.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
float Round(float value);
/// The integer conversions saturate, and give 0 for NaN.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Smooth gradient noise in 0..1.
float PerlinNoise(float x, float y);

} // namespace engine
