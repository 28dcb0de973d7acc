#pragma once

#include "engine/base/Object.h"
#include "engine/base/RunState.h"

namespace engine {

/// Whatever can shake in the player's hands.
class RumbleDevice : public Object {
public:
    virtual bool CanRumble() const = 0;
    /// `strength` is in 0..1.
    virtual void Rumble(float strength, float seconds) = 0;
};

class Haptics {
public:
    /// The main loop sets it; a run without a window has none.
    static inline RunLong<Ref<RumbleDevice>> Device;

    static bool IsSupported();
    /// A brief, soft knock. Does nothing where it is not supported.
    static void PlayLightImpact();
};

} // namespace engine
