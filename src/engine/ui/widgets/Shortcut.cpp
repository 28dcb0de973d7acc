/*
 * Turns a key press into a touch on its object, sent through the input feed so that it takes the
 * same way as a finger's.
 */
#include "engine/ui/widgets/Shortcut.h"

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace engine {
namespace {

/// Far above the numbers of real fingers.
constexpr int Finger = 1'000'000;

} // namespace

void Shortcut::Describe(TypeBuilder<Shortcut>& type) {
    type.Base<UiElement>().Field("keys", &Shortcut::keys);
}

void Shortcut::OnCreate() {
    for (const std::string& path : keys) {
        if (const std::optional<InputControl> control = InputControl::Find(path)) {
            controls.push_back(*control);
        } else {
            // An unknown path is reported and left out; the other keys still work.
            Log::Error("{}: there is no control \"{}\"", DebugName(), path);
        }
    }
}

void Shortcut::OnUpdate() {
    if (std::ranges::none_of(controls, &Input::WentDown) || !Ui::AcceptsInput() || Input::IsTextEntryRequested()) {
        return;
    }
    // Without a point to touch, nothing is sent.
    if (const std::optional<Vec2> point = Ui::TouchPoint(GetRect())) {
        InputFeed::TouchDown(Finger, *point);
        InputFeed::TouchUp(Finger);
    }
}

} // namespace engine
