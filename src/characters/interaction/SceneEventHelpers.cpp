/*
 * Implements small components that link engine happenings to events bound in scene data. Trigger
 * touches pass through `Report`, and callbacks from other components are hooked up once at
 * creation. `ToggleInputEvent` picks its action at creation, listens to it while enabled and flips
 * its state at each press. `CursorHandler` acts once and keeps no watch.
 */
#include "characters/interaction/SceneEventHelpers.h"

#include "core/input/InputReceiver.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules {

void TriggerEventReceiver::Describe(TypeBuilder<TriggerEventReceiver>& type) {
    type.Field("observe", &TriggerEventReceiver::observe)
        .Field("onEnterEvent", &TriggerEventReceiver::onEnterEvent)
        .Field("onStayEvent", &TriggerEventReceiver::onStayEvent)
        .Field("onExitEvent", &TriggerEventReceiver::onExitEvent);
}

void TriggerEventReceiver::Report(const TriggerEvent& event, Collider& other) const {
    // Contacts are filtered here, so all three kinds fall silent when the component is disabled.
    if (IsEnabled()) {
        const Ref<Transform> visitor = other.GetTransform();
        event.Invoke(visitor);
        event.listeners.Raise(visitor);
    }
}

void EventCallbackReceiver::Describe(TypeBuilder<EventCallbackReceiver>& type) {
    type.Field("callbacks", &EventCallbackReceiver::callbacks);
}

void EventCallbackReceiver::OnCreate() {
    for (CallbackReceiver& callback : callbacks) {
        // Each entry hands its own bound event to `InvokeEditorEvent`, so one method serves the
        // whole list.
        callback.RegisterCallback(this, &EventCallbackReceiver::InvokeEditorEvent);
    }
}

void ToggleInputEvent::Describe(TypeBuilder<ToggleInputEvent>& type) {
    type.Field("awakeToggle", &ToggleInputEvent::awakeToggle)
        .Field("useInputReceiver", &ToggleInputEvent::useInputReceiver)
        .Field("path", &ToggleInputEvent::path)
        .Field("input", &ToggleInputEvent::input)
        .Field("onToggleEvent", &ToggleInputEvent::onToggleEvent)
        .Field("onActiveEvent", &ToggleInputEvent::onActiveEvent)
        .Field("onDiactiveEvent", &ToggleInputEvent::onDiactiveEvent)
        .Method("Active", static_cast<void (ToggleInputEvent::*)(bool)>(&ToggleInputEvent::Active))
        .Event("OnToggleCallback", &ToggleInputEvent::OnToggleCallback);
}

void ToggleInputEvent::OnCreate() {
    active = awakeToggle;
    if (useInputReceiver) {
        // The path wins over an action given earlier through `SetInput`.
        action = InputReceiver::Asset()->FindAction(path);
    } else if (!action) {
        // Only a fallback: an action set before creation is kept.
        action = input;
    }
}

void ToggleInputEvent::OnEnable() {
    if (!action) {
        return;
    }
    action->OnPerformed.Add(this, &ToggleInputEvent::Toggle);
    // An action found by path belongs to the shared input asset, which other components use too,
    // so it is neither enabled here nor disabled in `OnDisable`. Any other action is switched
    // along with this component.
    if (!useInputReceiver) {
        action->Enable();
    }
}

void ToggleInputEvent::OnDisable() {
    if (!action) {
        return;
    }
    action->OnPerformed.Remove(this, &ToggleInputEvent::Toggle);
    if (!useInputReceiver) {
        action->Disable();
    }
}

void ToggleInputEvent::Toggle() {
    // The copy keeps the report consistent: if a bound call sets `Active` again, the later events
    // still carry the state of this flip. From false, `onActiveEvent` runs first, then both toggle
    // events receive true.
    const bool state = active = !active;
    (state ? onActiveEvent : onDiactiveEvent).Invoke();
    onToggleEvent.Invoke(state);
    OnToggleCallback.Raise(state);
}

void CursorHandler::Describe(TypeBuilder<CursorHandler>& type) {
    type.Field("action", &CursorHandler::action);
}

void CursorHandler::OnCreate() {
    // `Show` passes true and `Hide` passes false.
    InputReceiver::HardwareCursor(action == Action::Show);
}

} // namespace TarnwickFPSRuntime::SystemModules
