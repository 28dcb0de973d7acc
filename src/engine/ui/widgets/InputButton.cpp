/*
 * Holds a control down for the first pointer that lands, ignores others until that one lifts, and
 * lets go when disabled so that the control is not left held.
 */
#include "engine/ui/widgets/InputButton.h"

namespace engine {

void InputButton::Describe(TypeBuilder<InputButton>& type) {
    type.Base<UiElement>().Field("control", &InputButton::control);
}

void InputButton::OnPointerDown(const UiPointer& pointer) {
    if (!holder) {
        holder = pointer.id;
        button.Press(control, DebugName());
    }
}

void InputButton::OnPointerUp(const UiPointer& pointer) {
    if (holder == pointer.id) {
        Release();
    }
}

void InputButton::OnDisable() {
    Release();
}

void InputButton::Release() {
    holder.reset();
    button.Release();
}

} // namespace engine
