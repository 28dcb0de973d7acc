/*
 * Picks the next sound for a shot from a list, in order or at random. Both modes share clipIndex,
 * so switching the mode carries on from the current position.
 */
#include "weapons/shooting/ShootSounds.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void ShootSounds::Describe(TypeBuilder<ShootSounds>& type) {
    type.Field("fetchType", &ShootSounds::fetchType).Field("clips", &ShootSounds::clips);
}

Ref<SoundClip> ShootSounds::FetchClip() {
    if (clips.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(clips.size()) - 1;
    switch (fetchType) {
    // Three clips give 0, 1, 2, 2 and so on. The clamp also covers a list that has since become
    // shorter.
    case FetchType::Sequential: clipIndex = std::min(clipIndex, last); return clips[clipIndex++];
    case FetchType::Random: {
        const int drawn = last > 0 ? Random().Range(0, last + 1) : 0;
        clipIndex = drawn == clipIndex ? std::min(drawn + 1, last) : drawn;
        return clips[clipIndex];
    }
    }
    return nullptr;
}

} // namespace TarnwickFPSRuntime::WeaponModules
