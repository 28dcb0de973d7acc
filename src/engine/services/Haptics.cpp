/*
 * Plays a short rumble on the device that is set, once it is known to exist and to be able to
 * rumble.
 */
#include "engine/services/Haptics.h"

namespace engine {

bool Haptics::IsSupported() {
    const Ref<RumbleDevice> device = *Device;
    return device && device->CanRumble();
}

void Haptics::PlayLightImpact() {
    constexpr float Strength = 0.4f;
    constexpr float Seconds = 0.06f;
    if (IsSupported()) {
        (*Device)->Rumble(Strength, Seconds);
    }
}

} // namespace engine
