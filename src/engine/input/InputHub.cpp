/*
 * Plays the queued changes back once per input phase. `Update` first clears what lasts a single
 * frame, then sends each change to its `Apply` overload, which edits a control, a pointer or the
 * typed text. A control that goes down or up passes through `Settle`, which runs the enabled
 * actions at once, before the next change is applied. Pressed pointers are tracked in
 * `pointersDown`, while `pointers` holds the events of this frame.
 */
#include "engine/input/InputHub.h"

#include "engine/frame/World.h"

#include <algorithm>

namespace engine {

using Kind = PointerInput::Kind;

InputHub::InputHub() {
    World::On(Phase::Input).Add(this, &InputHub::Update);
}

void InputHub::AddAction(InputAction& action) {
    // Sweeps out references that have become null, which `RemoveAction` can't match by address.
    std::erase(actions, nullptr);
    actions.emplace_back(action);
}

void InputHub::RemoveAction(InputAction& action) {
    std::erase(actions, &action);
}

void InputHub::Divert(Rebinding& next) {
    // `next` is in place before the old one is cancelled, so the handlers of the old one run with
    // the new one already installed.
    if (const Ref<Rebinding> last = std::exchange(rebinding, next)) {
        last->Cancel();
    }
}

void InputHub::Update() {
    ForgetLastFrame();
    std::swap(queue, playing);
    for (const Change& change : playing) {
        std::visit([this](const auto& each) { Apply(each); }, change);
    }
    playing.clear();
    // Motion doesn't run the actions by itself, so this last pass is where they see its total, or
    // its return to zero in a quiet frame.
    UpdateActions();
}

void InputHub::ForgetLastFrame() {
    for (ControlState& state : controls) {
        state.wentDown = state.wentUp = state.repeated = false;
    }
    for (const Mouse motion : {Mouse::DeltaX, Mouse::DeltaY, Mouse::Scroll}) {
        Edit(motion).hardware = 0.0f;
    }
    pointers.clear();
    typedText.clear();
    if (cursorMode == CursorMode::Locked) {
        // Must follow the clearing of `pointers`, so that the Cancel shows up in this frame.
        // Without a mouse press under way it adds nothing.
        CancelPointer(PointerInput::MouseId);
    }
}

void InputHub::Apply(const HardwareChange& change) {
    ControlState& state = Edit(change.control);
    if (change.control.IsMotion()) {
        // Movements of 3 and 4 within a frame read as 7.
        state.hardware += change.value;
        return;
    }

    const bool wasDown = state.IsDown();
    const bool pressed = std::abs(change.value) >= InputControl::PressPoint;
    // Compares the raw hardware value, since `IsDown` would be false for a swallowed key and true
    // for one held virtually.
    const bool newPress = pressed && std::abs(state.hardware) < InputControl::PressPoint;
    state.hardware = change.value;
    // The silence ends once the value drops below the press point.
    state.swallowed = state.swallowed && pressed;
    if (newPress && rebinding && rebinding->IsWaiting()) {
        // Set before the offer, so handlers already find the control silent. Returning here skips
        // the edge, the repeat and the pointer event.
        state.swallowed = true;
        Guarded(*this, [&] { rebinding->Offer(change.control); });
        return;
    }

    state.repeated = state.repeated || (wasDown && pressed);
    // Runs before `Settle`, so actions woken by the click find its pointer event already listed.
    // No event arises while a virtual holder keeps the button down.
    if (change.control == Mouse::LeftButton && state.IsDown() != wasDown) {
        Apply(PointerInput{PointerInput::MouseId, pressed ? Kind::Down : Kind::Up, mousePosition});
    }
    Settle(change.control, wasDown);
}

void InputHub::Apply(const VirtualChange& change) {
    ControlState& state = Edit(change.control);
    const bool wasDown = state.IsDown();
    // When one of two holders lets go, the count falls from 2 to 1 and the control stays down,
    // without an edge.
    state.virtualHolders += change.holders;
    Settle(change.control, wasDown);
}

void InputHub::Apply(PointerInput event) {
    const bool isMouse = event.id == PointerInput::MouseId;
    if (isMouse && event.kind == Kind::Move) {
        mousePosition = event.position;
    }
    // A locked mouse still updates `mousePosition` but makes no pointer events. Cancel gets
    // through, so that a press begun before the lock can end.
    if (isMouse && cursorMode == CursorMode::Locked && event.kind != Kind::Cancel) {
        return;
    }

    const auto down = std::ranges::find(pointersDown, event.id, &PointerInput::id);
    if (down == pointersDown.end()) {
        if (event.kind == Kind::Down) {
            pointersDown.push_back(event);
        } else if (!isMouse || event.kind != Kind::Move) {
            return;
        }
    } else if (event.kind == Kind::Up || event.kind == Kind::Cancel) {
        event.position = down->position;
        pointersDown.erase(down);
    } else {
        // A second Down for a pointer that is already down becomes a move.
        event.kind = Kind::Move;
        *down = event;
    }
    pointers.push_back(event);
}

void InputHub::Apply(ReleaseEverything) {
    // Cancel removes the entry even for a locked mouse, which is what ends this loop.
    while (!pointersDown.empty()) {
        CancelPointer(pointersDown.front().id);
    }
    for (ControlState& state : controls) {
        const bool wasDown = state.IsDown();
        state.hardware = 0.0f;
        state.swallowed = false;
        // Virtual holders are kept, so a control that one of them still holds gets no release
        // edge.
        state.wentUp = state.wentUp || (wasDown && !state.IsDown());
    }
    UpdateActions();
}

void InputHub::Settle(InputControl control, bool wasDown) {
    ControlState& state = Edit(control);
    // After a tap within one frame both flags are set, and the actions have run once with the
    // control down and once with it up.
    if (state.IsDown() != wasDown) {
        (wasDown ? state.wentUp : state.wentDown) = true;
        UpdateActions();
    }
}

void InputHub::UpdateActions() {
    // Walks a copy, so that adding or removing actions during the walk can't invalidate the loop.
    visiting = actions;
    for (const Ref<InputAction>& action : visiting) {
        if (action && action->IsEnabled()) {
            action->Update();
        }
    }
}

} // namespace engine
