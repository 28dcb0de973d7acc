#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Moves `value` toward `target` by this step's share of the way, at `rate` per second.
template <class T>
void Approach(T& value, const T& target, float rate) {
    value = engine::Lerp(value, target, engine::Time::Delta() * rate);
}

/// A transition's normalised time one frame later. One without a positive duration ends in that frame.
inline float AdvanceTransition(float time, float duration) {
    return duration > 0.0f ? time + engine::Time::Delta() / duration : 1.0f;
}

} // namespace TarnwickFPSRuntime::SystemModules
