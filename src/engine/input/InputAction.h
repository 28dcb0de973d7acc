#pragma once

#include "engine/Engine.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"

namespace engine {

class InputAction;

enum class InputPhase { Started, Performed, Canceled };

/// What the handlers of an action are told. They may also take no argument.
struct InputContext {
    InputAction& action;
    InputPhase phase;
    float value;
};

/// The handlers of one phase of an action. Adding a target's method again changes nothing.
class InputPhaseEvent final : public Event<const InputContext&> {
public:
    template <class Target, class Handler>
    HandlerId Add(Target* target, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if (Contains(target, handler)) {
                return HandlerId::None;
            }
        }
        return Event::Add(target, std::move(handler));
    }
};

enum class InputActionKind {
    /// Started and performed at the press, canceled at the release. With a hold time it is performed only once it
    /// has been held that long. A press from before it was enabled does not count.
    Button,
    /// Started on leaving 0, performed at every new value other than 0, canceled on returning to 0.
    Value
};
inline EnumNames NamesOf(InputActionKind) {
    return "Button Value";
}

/// Something that the player can do, and the controls that do it. It is part of a map or stands alone as a
/// component's field, and is disabled at first. A copy has the same definition, but no handlers, and is disabled.
class InputAction final : public Object {
public:
    static void Describe(TypeBuilder<InputAction>& type);

    InputAction() = default;
    /// A button, bound to `controlPath` unless that is empty.
    explicit InputAction(std::string name, std::string_view controlPath = {});
    InputAction(const InputAction& other);
    InputAction& operator=(const InputAction& other);

    InputPhaseEvent OnStarted;
    InputPhaseEvent OnPerformed;
    InputPhaseEvent OnCanceled;

    /// Subscribes one method to both the performed and the canceled phase.
    template <class Target, class Method>
    void AddPressAndRelease(Target* target, Method method) {
        OnPerformed.Add(target, method);
        OnCanceled.Add(target, method);
    }
    template <class Target, class Method>
    void RemovePressAndRelease(Target* target, Method method) {
        OnPerformed.Remove(target, method);
        OnCanceled.Remove(target, method);
    }

    const std::string& Name() const { return name; }
    std::string DebugName() const override { return "input action " + name; }
    /// Real seconds for which a button must be held before it is performed; 0 by default.
    float HoldTime() const { return hold; }
    /// "Hold(0.5)", or empty: two actions with the same text answer to a control in the same way.
    std::string Interactions() const;

    bool IsEnabled() const { return enabled; }
    void Enable();
    /// Cancels it if it is under way.
    void Disable();

    /// The value of whichever binding is moved farthest; 0 while disabled.
    float ReadValue() const;
    /// From started until canceled.
    bool IsPressed() const { return stage == Stage::Started || stage == Stage::Performed; }
    bool WasPressedThisFrame() const { return startFrame == Time::FrameCount(); }

    const std::vector<InputBinding>& Bindings() const { return bindings; }
    /// Throws `std::out_of_range` for a bad index.
    const InputBinding& Binding(int index) const { return bindings.at(static_cast<std::size_t>(index)); }
    /// Where that binding is among this action's, whatever its override is by now; -1 if it is another action's.
    int IndexOf(const InputBinding& binding) const { return binding.owner == Id() ? binding.index : -1; }
    /// The first binding's controls as the player knows them: "E", "S/W", "Left Shift+Backquote".
    std::string DisplayString() const;

    InputAction& AddBinding(std::string_view controlPath);
    /// Adds a composite that is pressed while both controls are.
    InputAction& AddModifierBinding(std::string_view modifierPath, std::string_view buttonPath);
    /// Has a binding use another control for the rest of the run. An empty path restores its own, and one that names
    /// no control leaves it dead. Throws `std::out_of_range` for a bad index.
    void OverrideBinding(int index, std::string controlPath);

    void OnAfterDeserialize() { ResolveBindings(); }

private:
    friend class InputDeviceFilter;
    friend class InputHub;

    enum class Stage { Idle, AwaitingRelease, Started, Performed };

    void ResolveBindings();
    void IgnorePressInProgress();
    float ValueOf(std::size_t index) const;
    float ControlValue(std::size_t index) const;
    /// Raises whichever phases the devices' state now calls for.
    void Update();
    void UpdateButton(float value);
    void UpdateValue(float value);
    void Enter(InputPhase phase, float value);

    std::string name;
    InputActionKind kind = InputActionKind::Button;
    float hold = 0.0f;
    std::vector<InputBinding> bindings;

    std::vector<std::optional<InputControl>> controls; ///< Each binding's effective control.
    std::optional<InputDevice> onlyDevice;
    bool enabled = false;
    Stage stage = Stage::Idle;
    float lastValue = 0.0f;
    double startTime = 0.0;
    std::int64_t startFrame = -1;
};

} // namespace engine
