/*
 * Gives pointer clicks and submits one path through Press, which runs hook, event and hook in that
 * order. A submit also forces the pressed look for a moment.
 */
#include "interface/buttons/TarnwickButton.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void TarnwickButton::Describe(TypeBuilder<TarnwickButton>& type) {
    type.Base<Widget>().Field("onClick", &TarnwickButton::onClick).Method("Press", &TarnwickButton::Press);
}

void TarnwickButton::Press() {
    if (IsUsable()) {
        OnBeforeClick();
        onClick.Invoke();
        OnAfterClick();
    }
}

void TarnwickButton::OnSubmit() {
    Press();
    // Asked again, because a click handler may have disabled the button meanwhile.
    if (IsUsable()) {
        coroutineObject.Start(&TarnwickButton::ShowPress, /*force*/ true);
    }
}

Routine TarnwickButton::ShowPress() {
    ForceLook(Look::Pressed);
    // Real seconds, so the look also ends while an open menu holds the time scale at 0.
    co_yield WaitRealSeconds{FadeDuration()};
    ForceLook(std::nullopt);
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
