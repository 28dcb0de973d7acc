#pragma once

#include "core/values/CallbackEvent.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Contacts.h"

// Components with which a scene wires behaviour up without code.

namespace TarnwickFPSRuntime::SystemModules {

/// While enabled, turns the touches of its object's trigger into bound events, with the other collider's transform.
class TriggerEventReceiver : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<TriggerEventReceiver>& type);

    // Listeners from code, which run after the calls that data has bound. Removing never touches those calls.
    void RegisterEnterEvent(auto* target, auto listener) { onEnterEvent.listeners.Add(target, std::move(listener)); }
    void RemoveEnterEvent(auto* target, auto method) { onEnterEvent.listeners.Remove(target, method); }
    void RemoveAllEnterEvents() { onEnterEvent.listeners.Clear(); }
    void RegisterStayEvent(auto* target, auto listener) { onStayEvent.listeners.Add(target, std::move(listener)); }
    void RemoveStayEvent(auto* target, auto method) { onStayEvent.listeners.Remove(target, method); }
    void RemoveAllStayEvents() { onStayEvent.listeners.Clear(); }
    void RegisterExitEvent(auto* target, auto listener) { onExitEvent.listeners.Add(target, std::move(listener)); }
    void RemoveExitEvent(auto* target, auto method) { onExitEvent.listeners.Remove(target, method); }
    void RemoveAllExitEvents() { onExitEvent.listeners.Clear(); }

    bool Observe() const { return observe; }
    void Observe(bool value) { observe = value; }

    void OnTriggerEnter(engine::Collider& other) override { Report(onEnterEvent, other); }
    void OnTriggerStay(engine::Collider& other) override { Report(onStayEvent, other); }
    void OnTriggerExit(engine::Collider& other) override { Report(onExitEvent, other); }

    /// In data, a plain list of calls.
    struct TriggerEvent : engine::BoundEvent<engine::Ref<engine::Transform>> {
        engine::Event<engine::Ref<engine::Transform>> listeners;
    };

private:
    void Report(const TriggerEvent& event, engine::Collider& other) const;

    bool observe = true; ///< Stored only: disable the component to silence it.
    TriggerEvent onEnterEvent;
    TriggerEvent onStayEvent; ///< In each physics step.
    TriggerEvent onExitEvent;
};

/// Answers events of any components with bound events, from its creation on.
class EventCallbackReceiver : public engine::Component {
public:
    using CallbackReceiver = CoreModules::CallbackEvent<engine::BoundEvent<>>;

    static void Describe(engine::TypeBuilder<EventCallbackReceiver>& type);

    void InvokeEditorEvent(const engine::BoundEvent<>& event) const { event.Invoke(); }

protected:
    void OnCreate() override;

private:
    std::vector<CallbackReceiver> callbacks;
};

/// A switch that an input action flips while the component is enabled.
class ToggleInputEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ToggleInputEvent>& type);

    /// With the new state, after the bound events.
    engine::Event<bool> OnToggleCallback;

    bool Active() const { return active; }
    /// Raises nothing.
    void Active(bool value) { active = value; }
    bool UseInputReceiver() const { return useInputReceiver; }
    void UseInputReceiver(bool value) { useInputReceiver = value; }
    const std::string& GetPath() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }
    /// The action in use; none if `path` names none.
    engine::Ref<engine::InputAction> GetInput() const { return action; }
    void SetInput(engine::Ref<engine::InputAction> value) { action = value; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Toggle();

    bool awakeToggle = false;     ///< The state at creation.
    bool useInputReceiver = true; ///< Finds the action by `path`, in place of using `input`.
    std::string path = "<map>/<action>";
    engine::InputAction input;
    engine::BoundEvent<bool> onToggleEvent; ///< After one of the next two.
    engine::BoundEvent<> onActiveEvent;
    engine::BoundEvent<> onDiactiveEvent;

    engine::Ref<engine::InputAction> action;
    bool active = false;
};

/// Shows the hardware cursor, or hides and locks it, when its object is created.
class CursorHandler : public engine::Component {
public:
    enum class Action { Show, Hide };
    friend engine::EnumNames NamesOf(Action) { return "Show Hide"; }

    static void Describe(engine::TypeBuilder<CursorHandler>& type);

protected:
    void OnCreate() override;

private:
    Action action = Action::Show;
};

} // namespace TarnwickFPSRuntime::SystemModules

template <>
struct engine::Codec<TarnwickFPSRuntime::SystemModules::TriggerEventReceiver::TriggerEvent>
    : Codec<BoundEvent<Ref<Transform>>> {};
