#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// The share of a fade of that many seconds that this frame covers. A fade without a length ends at once, paused or
/// not.
inline float FadeStep(float seconds) {
    return seconds > 0.0f ? engine::Time::Delta() / seconds : 1.0f;
}

} // namespace TarnwickFPSRuntime::WeaponModules
