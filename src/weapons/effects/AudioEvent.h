#pragma once

#include "engine/audio/SoundSource.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Plays the clips that a weapon's animation events name.
class AudioEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AudioEvent>& type);

    /// On the object's own source, so it ends when the weapon is hidden.
    void PlaySound(engine::Ref<engine::SoundClip> clip) { audioSource->PlayOneShot(clip); }
    /// Where the object is now, and to its end whatever becomes of the weapon.
    void PlayIndependentSound(engine::Ref<engine::SoundClip> clip);

private:
    void OnCreate() override { audioSource = GetComponent<engine::SoundSource>(); }

    engine::Ref<engine::SoundSource> audioSource;
};

} // namespace TarnwickFPSRuntime::WeaponModules
