/*
 * Eases, steps, wraps and rounds single numbers. PingPong and DeltaAngle build on Repeat, and the
 * other integer conversions round first, then leave saturation to TruncateToInt.
 */
#include "engine/math/Scalar.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace engine {

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    const float eased = t * t * (3.0f - 2.0f * t);
    return a * (1.0f - eased) + b * eased;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    if (length <= 0.0f || !std::isfinite(value)) {
        return 0.0f;
    }
    const float remainder = std::fmod(value, length);
    // fmod keeps the sign of `value`: -30 with length 360 leaves -30, which becomes 330.
    const float wrapped = remainder < 0.0f ? remainder + length : remainder;
    // Adding `length` to a tiny negative remainder can round to `length` itself, which lies
    // outside the range.
    return wrapped < length ? wrapped : 0.0f;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which wraps to 20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

bool Approximately(float a, float b) {
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // A double holds both int limits exactly; a float would round the upper one up, and the cast
    // would overflow.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

} // namespace engine
