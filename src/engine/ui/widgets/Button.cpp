/*
 * Raises the button's events for a press and for a click, each only while the button is usable.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Widget>()
        .Field("onClick", &Button::onClick)
        .Field("onPress", &Button::onPress)
        .Method("Click", &Button::Click)
        .Event("OnClicked", &Button::OnClicked);
}

void Button::Click() {
    if (IsUsable()) {
        onClick.Invoke();
        OnClicked.Raise();
    }
}

void Button::OnPointerDown(const UiPointer& pointer) {
    // The base class hears the press even when the button is not usable.
    Widget::OnPointerDown(pointer);
    if (IsUsable()) {
        onPress.Invoke();
    }
}

void Button::OnPointerClick(const UiPointer& /*pointer*/) {
    Click();
}

} // namespace engine
