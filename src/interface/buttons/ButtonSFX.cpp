/*
 * Plays a button's sounds, each as a one-shot on a shared source.
 */
#include "interface/buttons/ButtonSFX.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void ButtonSFX::Describe(TypeBuilder<ButtonSFX>& type) {
    type.Field("onEnterSound", &ButtonSFX::onEnterSound)
        .Field("onClickSound", &ButtonSFX::onClickSound)
        .Field("audioSource", &ButtonSFX::audioSource);
}

void ButtonSFX::Play(Ref<SoundClip> sound) {
    // The sound is tested first, so an unset one is skipped without asking the widget.
    if (sound && selectable->IsInteractableSelf()) {
        audioSource->PlayOneShot(sound);
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
