#pragma once

#include "engine/input/InputAction.h"

namespace engine {

/// Waits for the player to press a key or button, and makes that the override of one binding. Nothing else sees
/// that press. Only one waits at a time: a new one cancels the last. Destroying it ends the wait without a word,
/// and is allowed inside its own handlers.
class Rebinding final : public Object {
public:
    /// Starts waiting; a press of the control at `cancelPath` cancels. Throws `std::out_of_range` for a bad index.
    Rebinding(InputAction& action, int bindingIndex, std::string_view cancelPath = {});
    Rebinding(const Rebinding&) = delete;
    Rebinding& operator=(const Rebinding&) = delete;

    /// Raised after the override has been applied.
    Event<Rebinding&> OnCompleted;
    Event<Rebinding&> OnCanceled;

    bool IsWaiting() const { return waiting; }
    /// What the player pressed, once it has completed.
    std::optional<InputControl> SelectedControl() const { return selected; }
    /// The path that the binding had when the wait began.
    const std::string& PreviousPath() const { return previousPath; }
    /// Does nothing unless it is waiting.
    void Cancel();

private:
    friend class InputHub;

    void Offer(InputControl pressed);

    Ref<InputAction> action;
    int bindingIndex;
    std::string previousPath;
    std::optional<InputControl> cancelControl;
    std::optional<InputControl> selected;
    bool waiting = true;
};

} // namespace engine
