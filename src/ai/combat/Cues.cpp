/*
 * Pairs an animator cross-fade with a sound, and starts the fade first, so that a missing source
 * costs only the sound.
 */
#include "ai/combat/Cues.h"

#include "core/utilities/TarnwickExtension.h"
#include "engine/audio/SoundSource.h"
#include "engine/effects/ParticleSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules::Combat {

void Cues::Play(const AnimatorState& state, Ref<SoundClip> sound) const {
    TarnwickExtension::CrossFadeInFixedTime(animator, state);
    if (audioSource) {
        audioSource->PlayOneShot(sound);
    }
}

void Cues::PlayAlone(const AnimatorState& state, Ref<SoundClip> sound) const {
    TarnwickExtension::CrossFadeInFixedTime(animator, state);
    if (audioSource) {
        // Silence compares its argument with the source's own clip, so setting it here is what
        // lets a later Silence call recognise this sound and stop it.
        audioSource->SetClip(sound);
        audioSource->Play();
    }
}

void Cues::Silence(Ref<SoundClip> sound) const {
    if (audioSource && sound && audioSource->Clip() == sound) {
        audioSource->Stop();
    }
}

void Cues::Flash(Ref<ParticleSystem> effect) {
    if (effect) {
        effect->Play();
    }
}

} // namespace TarnwickFPSRuntime::AIModules::Combat
