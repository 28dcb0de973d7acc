/*
 * Turns the state of the bound controls into started, performed and canceled events.
 * ResolveBindings keeps `controls` parallel to `bindings`, so that one index serves both, and has
 * to run after every change to the bindings. Update reduces them to one number through ReadValue,
 * ValueOf and ControlValue; UpdateButton or UpdateValue then decides on the phase, and Enter
 * records it and tells the handlers. Enable and Disable add the action to the InputHub and remove
 * it.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputHub.h"

namespace engine {

void InputAction::Describe(TypeBuilder<InputAction>& type) {
    type.Field("name", &InputAction::name)
        .Field("kind", &InputAction::kind)
        .Field("hold", &InputAction::hold)
        .Field("bindings", &InputAction::bindings);
}

InputAction::InputAction(std::string name, std::string_view controlPath) : name(std::move(name)) {
    if (!controlPath.empty()) {
        AddBinding(controlPath);
    }
}

InputAction::InputAction(const InputAction& other) : Object(other) {
    *this = other;
}

InputAction& InputAction::operator=(const InputAction& other) {
    if (this != &other) {
        // Comes first so that a press under way is canceled while the old name and bindings are
        // still in place.
        Disable();
        name = other.name;
        kind = other.kind;
        hold = other.hold;
        bindings = other.bindings;
        // The copied bindings still carry the other action's id as owner; this claims them for
        // this action and looks up their controls.
        ResolveBindings();
    }
    return *this;
}

std::string InputAction::Interactions() const {
    return hold > 0.0f ? fmt::format("Hold({})", hold) : "";
}

void InputAction::Enable() {
    if (enabled) {
        return;
    }
    enabled = true;
    Service<InputHub>().AddAction(*this);
    // Also clears whatever stage was left from before. It must follow `enabled = true`, since
    // ReadValue gives 0 for a disabled action and a held button would go unnoticed.
    IgnorePressInProgress();
}

void InputAction::Disable() {
    if (!enabled) {
        return;
    }
    enabled = false;
    Service<InputHub>().RemoveAction(*this);
    if (IsPressed()) {
        Enter(InputPhase::Canceled, 0.0f);
    }
}

void InputAction::IgnorePressInProgress() {
    // Only buttons wait for a release. A value action whose stick is already tilted starts at the
    // next update.
    const bool held = kind == InputActionKind::Button && std::abs(ReadValue()) >= InputControl::PressPoint;
    stage = held ? Stage::AwaitingRelease : Stage::Idle;
}

float InputAction::ReadValue() const {
    float farthest = 0.0f;
    for (std::size_t i = 0; enabled && i < bindings.size(); ++i) {
        // Parts count only through their head, which reads them itself; taken alone, a held
        // modifier would already press the action.
        const float value = bindings[i].isPartOfComposite ? 0.0f : ValueOf(i);
        // Compares sizes but keeps the sign: of 0.4 and -0.9 the result is -0.9. On a tie the
        // earlier binding wins.
        farthest = std::abs(value) > std::abs(farthest) ? value : farthest;
    }
    return farthest;
}

float InputAction::ValueOf(std::size_t index) const {
    const InputBinding& binding = bindings[index];
    float value = 0.0f;
    if (!binding.isComposite) {
        value = ControlValue(index);
    } else if (binding.path == InputBinding::AxisComposite) {
        // The negative part follows the head and the positive part comes second. With 0.25 on the
        // negative and 1 on the positive the axis is 0.75, and two held keys give 0.
        value = std::abs(ControlValue(index + 2)) - std::abs(ControlValue(index + 1));
    } else if (std::abs(ControlValue(index + 1)) >= InputControl::PressPoint) {
        value = ControlValue(index + 2);
    }
    if (binding.perSecond) {
        // A movement of 5 in a frame of 0.02 seconds becomes 250. A frame of no length yields 0
        // instead of a division by zero.
        value = Time::UnscaledDelta() > 0.0f ? value / Time::UnscaledDelta() : 0.0f;
    }
    return value * binding.scale;
}

float InputAction::ControlValue(std::size_t index) const {
    const std::optional<InputControl> control = controls[index];
    // A binding without a control, or one on a device other than `onlyDevice` while that is set,
    // reads as 0.
    const bool heard = control && (!onlyDevice || control->GetDevice() == *onlyDevice);
    return heard ? Input::Value(*control) : 0.0f;
}

std::string InputAction::DisplayString() const {
    if (bindings.empty()) {
        return "";
    }
    if (!bindings[0].isComposite) {
        return bindings[0].DisplayString();
    }
    const char* joint = bindings[0].path == InputBinding::AxisComposite ? "/" : "+";
    return bindings[1].DisplayString() + joint + bindings[2].DisplayString();
}

InputAction& InputAction::AddBinding(std::string_view controlPath) {
    bindings.push_back({.path = std::string(controlPath)});
    ResolveBindings();
    return *this;
}

InputAction& InputAction::AddModifierBinding(std::string_view modifierPath, std::string_view buttonPath) {
    bindings.push_back({.path = InputBinding::ModifierComposite, .isComposite = true});
    bindings.push_back({.path = std::string(modifierPath), .name = "modifier", .isPartOfComposite = true});
    bindings.push_back({.path = std::string(buttonPath), .name = "button", .isPartOfComposite = true});
    ResolveBindings();
    return *this;
}

void InputAction::OverrideBinding(int index, std::string controlPath) {
    bindings.at(static_cast<std::size_t>(index)).overridePath = std::move(controlPath);
    ResolveBindings();
    // If the new control is being held at this moment, perhaps because the player just chose it by
    // pressing it, that press does not set the action off. An action already pressed keeps its
    // stage, and the next update cancels it if the new control is up.
    if (!IsPressed()) {
        IgnorePressInProgress();
    }
}

void InputAction::ResolveBindings() {
    controls.clear();
    for (InputBinding& binding : bindings) {
        // Name, owner and index let a copy of the binding handed out elsewhere be traced back by
        // IndexOf. The index is the number of controls pushed so far, which is this binding's own
        // position.
        binding.action = name;
        binding.owner = Id();
        binding.index = static_cast<int>(controls.size());
        controls.push_back(InputControl::Find(binding.EffectivePath()));
    }
}

void InputAction::Update() {
    if (kind == InputActionKind::Button) {
        UpdateButton(ReadValue());
    } else {
        UpdateValue(ReadValue());
    }
}

void InputAction::UpdateButton(float value) {
    if (std::abs(value) < InputControl::PressPoint) {
        if (IsPressed()) {
            Enter(InputPhase::Canceled, 0.0f);
        }
        // Ends AwaitingRelease too, so the next press counts again.
        stage = Stage::Idle;
        return;
    }
    if (stage == Stage::Idle) {
        Enter(InputPhase::Started, value);
    }
    // Tested right after the start, so without a hold time both phases are raised in the same
    // update. The stage is read anew because a started handler may have disabled the action, which
    // leaves it Idle. Once Performed, nothing more is raised until the release.
    if (stage == Stage::Started && Time::PreciseUnscaledNow() - startTime >= hold) {
        Enter(InputPhase::Performed, value);
    }
}

void InputAction::UpdateValue(float value) {
    if (value == 0.0f) {
        if (IsPressed()) {
            Enter(InputPhase::Canceled, 0.0f);
        }
        return;
    }
    if (stage == Stage::Idle) {
        Enter(InputPhase::Started, value);
    }
    // The first value is performed in the same update as the start; after that, a stick held still
    // at 0.7 raises nothing until it moves.
    if (stage == Stage::Started || (stage == Stage::Performed && value != lastValue)) {
        Enter(InputPhase::Performed, value);
    }
}

void InputAction::Enter(InputPhase phase, float value) {
    // Canceled is the default case: its handlers and the Idle stage stand unless the phase is one
    // of the two below.
    const InputPhaseEvent* handlers = &OnCanceled;
    stage = Stage::Idle;
    lastValue = value;
    if (phase == InputPhase::Started) {
        handlers = &OnStarted;
        stage = Stage::Started;
        startTime = Time::PreciseUnscaledNow();
        startFrame = Time::FrameCount();
    } else if (phase == InputPhase::Performed) {
        handlers = &OnPerformed;
        stage = Stage::Performed;
    }
    // Raised last, so that a handler that asks IsPressed or calls Disable meets the new stage.
    Guarded(*this, [&] { handlers->Raise({*this, phase, value}); });
}

} // namespace engine
