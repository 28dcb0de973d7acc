/*
 * Wraps each input in a change value and queues it in the `InputHub` service, without touching
 * control state itself. Calls that make two changes, such as `Tap`, rely on the queue keeping
 * their order. `VirtualButton` feeds +1 when it takes hold and -1 when it lets go, so `held` must
 * match what it has fed.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputHub.h"

namespace engine {

using Kind = PointerInput::Kind;

void InputFeed::Tap(InputControl control) {
    Press(control);
    Release(control);
}

void InputFeed::Set(InputControl control, float value) {
    Service<InputHub>().Feed(InputHub::HardwareChange{control, value});
}

void InputFeed::MoveMouse(Vec2 position) {
    Service<InputHub>().Feed(PointerInput{PointerInput::MouseId, Kind::Move, position});
}

void InputFeed::Click(Vec2 position) {
    // The move goes first because the hub gives a left-button press the last mouse position it was
    // told.
    MoveMouse(position);
    Tap(Mouse::LeftButton);
}

void InputFeed::TouchDown(int finger, Vec2 position) {
    Service<InputHub>().Feed(PointerInput{finger, Kind::Down, position});
}

void InputFeed::TouchMove(int finger, Vec2 position) {
    Service<InputHub>().Feed(PointerInput{finger, Kind::Move, position});
}

void InputFeed::TouchUp(int finger) {
    // The position stays empty: the hub fills in the finger's last one.
    Service<InputHub>().Feed(PointerInput{finger, Kind::Up, {}});
}

void InputFeed::Type(std::string_view text) {
    Service<InputHub>().Feed(std::string(text));
}

void InputFeed::ReleaseAll() {
    Service<InputHub>().Feed(InputHub::ReleaseEverything{});
}

void VirtualButton::Press(std::string_view controlPath, std::string_view presser) {
    // Lets go first so that pressing twice feeds +1, -1, +1 and leaves one holder, not two.
    Release();
    held = InputControl::Find(controlPath);
    if (held) {
        Service<InputHub>().Feed(InputHub::VirtualChange{*held, 1});
    } else {
        Log::Error("{}: there is no control \"{}\".", presser, controlPath);
    }
}

void VirtualButton::Release() {
    // Emptying `held` while reading it keeps a second release, or the destructor after a release,
    // from feeding another -1.
    if (const std::optional<InputControl> control = std::exchange(held, std::nullopt)) {
        Service<InputHub>().Feed(InputHub::VirtualChange{*control, -1});
    }
}

} // namespace engine
