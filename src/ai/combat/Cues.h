#pragma once

#include "core/values/AnimatorState.h"
#include "engine/Engine.h"

namespace engine {
class Animator;
class ParticleSystem;
class SoundClip;
class SoundSource;
} // namespace engine

namespace TarnwickFPSRuntime::AIModules::Combat {

/// How a fighter's shots, blows and reloads are seen and heard. Whatever is missing is passed over.
struct Cues {
    /// Cross-fades to `state`, and plays `sound` over whatever else is playing.
    void Play(const CoreModules::AnimatorState& state, engine::Ref<engine::SoundClip> sound = nullptr) const;
    /// The same, but `sound` becomes the source's own clip and cuts off the one before it.
    void PlayAlone(const CoreModules::AnimatorState& state, engine::Ref<engine::SoundClip> sound) const;
    /// Stops the source if `sound` is its own clip.
    void Silence(engine::Ref<engine::SoundClip> sound) const;
    static void Flash(engine::Ref<engine::ParticleSystem> effect);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SoundSource> audioSource;
};

} // namespace TarnwickFPSRuntime::AIModules::Combat
