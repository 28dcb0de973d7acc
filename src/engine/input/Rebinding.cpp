/*
 * Signs up with the hub on construction and ends through `Cancel` or `Offer`. Both clear `waiting`
 * before raising an event, so it ends once.
 */
#include "engine/input/Rebinding.h"

#include "engine/input/InputHub.h"

namespace engine {

Rebinding::Rebinding(InputAction& action, int bindingIndex, std::string_view cancelPath)
    : action(action),
      bindingIndex(bindingIndex),
      previousPath(action.Binding(bindingIndex).EffectivePath()),
      cancelControl(InputControl::Find(cancelPath)) {
    // Comes after the members are set, since this may run the previous rebinding's cancel
    // handlers.
    Service<InputHub>().Divert(*this);
}

void Rebinding::Cancel() {
    if (std::exchange(waiting, false)) {
        OnCanceled.Raise(*this);
    }
}

void Rebinding::Offer(InputControl pressed) {
    // An action that is gone counts as a cancel. If the cancel path named no control, no press
    // equals it.
    if (pressed == cancelControl || !action) {
        Cancel();
        return;
    }
    waiting = false;
    selected = pressed;
    action->OverrideBinding(bindingIndex, pressed.Path());
    // Stays last: a handler may destroy this object.
    OnCompleted.Raise(*this);
}

} // namespace engine
