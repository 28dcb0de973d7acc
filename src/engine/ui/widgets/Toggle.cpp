/*
 * Flips a stored flag on a click or submit and shows it by activating one of two objects; enabling
 * shows the flag without raising events.
 */
#include "engine/ui/widgets/Toggle.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Widget>()
        .Field("isOn", &Toggle::isOn)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetOn", &Toggle::SetOn)
        .Event("OnValueChanged", &Toggle::OnValueChanged);
}

void Toggle::SetOn(bool value) {
    // Stores first, so handlers see the new state; setting the same value again raises nothing.
    if (std::exchange(isOn, value) != value) {
        Show();
        onValueChanged.Invoke(value);
        OnValueChanged.Raise(value);
    }
}

void Toggle::OnPointerClick(const UiPointer& /*pointer*/) {
    if (IsUsable()) {
        SetOn(!isOn);
    }
}

void Toggle::Show() {
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

} // namespace engine
