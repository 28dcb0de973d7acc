#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/ui/widgets/Widget.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Plays sounds as a pointer enters, and as it goes down on, the widget of its own object, if that widget's own switch
/// is on; its groups are not asked.
class ButtonSFX final : public engine::Component, public engine::HoverListener, public engine::PressListener {
public:
    static void Describe(engine::TypeBuilder<ButtonSFX>& type);

    void OnPointerEnter(const engine::UiPointer& /*pointer*/) override { Play(onEnterSound); }
    void OnPointerDown(const engine::UiPointer& /*pointer*/) override { Play(onClickSound); }

private:
    void OnCreate() override { selectable = GetComponent<engine::Widget>(); }
    void Play(engine::Ref<engine::SoundClip> sound);

    engine::Ref<engine::SoundClip> onEnterSound;
    engine::Ref<engine::SoundClip> onClickSound;
    engine::Ref<engine::SoundSource> audioSource;

    engine::Ref<engine::Widget> selectable;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
