#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Switches that act on every weapon at once.
struct WeaponUtilities {
    /// Scales the damage of every bullet, blade and blast.
    static inline engine::RunLong<float> DamageMultiplier{1.0f};
    /// No magazine runs dry.
    static inline engine::RunLong<bool> UnlimitedAmmo{false};
    /// No reserve runs dry.
    static inline engine::RunLong<bool> UnlimitedClip{false};
};

} // namespace TarnwickFPSRuntime::WeaponModules
