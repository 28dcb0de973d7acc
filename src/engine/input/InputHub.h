#pragma once

#include "engine/input/Input.h"
#include "engine/input/Rebinding.h"

#include <array>
#include <variant>

namespace engine {

/// The state behind `Input`, `InputFeed` and `Cursor`. Once a frame it plays back what was fed, and lets the actions
/// see every change in turn, so that no press is lost however short it was. Private to this folder.
class InputHub final : public Object {
public:
    struct ControlState {
        float hardware = 0.0f;
        int virtualHolders = 0;
        bool swallowed = false; ///< A rebinding took this press: the control stays silent until it is released.
        bool wentDown = false;
        bool wentUp = false;
        bool repeated = false;

        float Value() const { return virtualHolders > 0 ? 1.0f : swallowed ? 0.0f : hardware; }
        bool IsDown() const { return std::abs(Value()) >= InputControl::PressPoint; }
    };

    struct HardwareChange {
        InputControl control;
        float value;
    };
    struct VirtualChange {
        InputControl control;
        int holders; ///< 1 or -1.
    };
    struct ReleaseEverything {};
    using Change = std::variant<HardwareChange, VirtualChange, PointerInput, std::string, ReleaseEverything>;

    InputHub();

    void Feed(Change change) { queue.push_back(std::move(change)); }
    void AddAction(InputAction& action);
    void RemoveAction(InputAction& action);
    /// Has the next press go to `next`, and cancels whichever rebinding was waiting.
    void Divert(Rebinding& next);

    const ControlState& StateOf(InputControl control) const {
        return controls[static_cast<std::size_t>(control.Index())];
    }

    Vec2 mousePosition;
    std::vector<PointerInput> pointers;
    std::string typedText;
    std::optional<std::int64_t> textEntryFrame;
    CursorMode cursorMode = CursorMode::Free;
    bool cursorVisible = true;

private:
    ControlState& Edit(InputControl control) { return controls[static_cast<std::size_t>(control.Index())]; }

    void Update();
    void ForgetLastFrame();
    void Apply(const HardwareChange& change);
    void Apply(const VirtualChange& change);
    void Apply(PointerInput event);
    void Apply(const std::string& text) { typedText += text; }
    void Apply(ReleaseEverything);
    /// Notes the edge that a control has just made, if any, and tells the actions.
    void Settle(InputControl control, bool wasDown);
    void CancelPointer(int id) { Apply(PointerInput{id, PointerInput::Kind::Cancel, {}}); }
    void UpdateActions();

    std::vector<Change> queue;
    std::vector<Change> playing; ///< Handlers may feed more, which waits for the next frame.
    std::array<ControlState, InputControl::Count> controls{};
    std::vector<PointerInput> pointersDown; ///< The latest event of each.
    std::vector<Ref<InputAction>> actions;  ///< The enabled ones, in order of enabling.
    std::vector<Ref<InputAction>> visiting;
    Ref<Rebinding> rebinding;
};

} // namespace engine
