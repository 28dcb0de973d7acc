#include "engine/animation/tweens/Ease.h"

namespace engine {
namespace {

/// The same shape played backwards, which turns an "in" into an "out".
float Out(Ease in, float t) {
    return 1.0f - Eased(in, 1.0f - t);
}

float InOut(Ease in, float t) {
    return t < 0.5f ? 0.5f * Eased(in, 2.0f * t) : 0.5f + 0.5f * Out(in, 2.0f * t - 1.0f);
}

/// Swings about 1 and dies away, crossing it `crossings` times on the way.
float Swing(float t, float crossings, float damping) {
    return 1.0f - std::cos(t * (crossings + 0.5f) * Pi) * std::exp(-damping * t);
}

/// A fall and three hops, each half as long and so a quarter as high as the one before.
float Bounce(float t) {
    constexpr float FallsInAll = 2.75f;
    float time = t * FallsInAll;
    if (time < 1.0f) {
        return time * time;
    }
    time -= 1.0f;
    float hop = 1.0f;
    for (; time > hop && hop > 0.25f; hop *= 0.5f) {
        time -= hop;
    }
    return 1.0f - time * (hop - time);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return Clamp01(t);
    }
    constexpr float TenPercentOvershoot = 1.7f;
    using enum Ease;
    // clang-format off
    switch (ease) {
    case Linear:     return t;
    case InSine:     return 1.0f - std::cos(t * 0.5f * Pi);
    case OutSine:    return Out(InSine, t);
    case InOutSine:  return InOut(InSine, t);
    case InQuad:     return t * t;
    case OutQuad:    return Out(InQuad, t);
    case InOutQuad:  return InOut(InQuad, t);
    case InCubic:    return t * t * t;
    case OutCubic:   return Out(InCubic, t);
    case InOutCubic: return InOut(InCubic, t);
    case InBack:     return t * t * (t + TenPercentOvershoot * (t - 1.0f));
    case OutBack:    return Out(InBack, t);
    case OutElastic: return Swing(t, 6.0f, 7.0f);
    case OutBounce:  return Bounce(t);
    case Spring:     return Swing(t, 2.0f, 5.0f);
    }
    // clang-format on
    return t;
}

} // namespace engine
