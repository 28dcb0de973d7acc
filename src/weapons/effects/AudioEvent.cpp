/*
 * Lets a weapon's animation play clips by method name, through the object's own source or at its
 * present position, free of that source.
 */
#include "weapons/effects/AudioEvent.h"

#include "engine/audio/Sound.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void AudioEvent::Describe(TypeBuilder<AudioEvent>& type) {
    type.Requires<SoundSource>()
        .Method("PlaySound", &AudioEvent::PlaySound)
        .Method("PlayIndependentSound", &AudioEvent::PlayIndependentSound);
}

void AudioEvent::PlayIndependentSound(Ref<SoundClip> clip) {
    Sound::PlayAtPoint(clip, GetTransform().Position());
}

} // namespace TarnwickFPSRuntime::WeaponModules
