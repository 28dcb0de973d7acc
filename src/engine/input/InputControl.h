#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// clang-format off
/// Keys by their place on a US keyboard: "<Keyboard>/w", "<Keyboard>/1", "<Keyboard>/leftShift".
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, NumpadEnter,
    Space, Enter, Tab, Escape, Backspace, Delete, Insert, Home, End, PageUp, PageDown, CapsLock,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Backquote, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
    Count
};

/// "<Mouse>/leftButton". The deltas are this frame's pixels (y up), and the scroll is its notches (up is positive).
enum class Mouse : std::uint8_t {
    LeftButton, RightButton, MiddleButton, BackButton, ForwardButton, DeltaX, DeltaY, Scroll,
    Count
};

/// "<Gamepad>/buttonSouth". Triggers run from 0 to 1, sticks from -1 to 1 (y up).
enum class Gamepad : std::uint8_t {
    ButtonSouth, ButtonEast, ButtonWest, ButtonNorth, Select, Start, LeftShoulder, RightShoulder,
    LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger, LeftStickX, LeftStickY, RightStickX, RightStickY,
    Count
};
// clang-format on

/// "<OnScreen>/button1": buttons that no hardware has, so that only the interface can press them.
enum class OnScreen : std::uint8_t { Button1, Button2, Button3, Button4, Count };

enum class InputDevice : std::uint8_t { Keyboard, Mouse, Gamepad, OnScreen };

/// One key, button or axis of any device.
class InputControl {
public:
    static constexpr int Count = int(Key::Count) + int(Mouse::Count) + int(Gamepad::Count) + int(OnScreen::Count);
    /// The size of value from which a control counts as pressed.
    static constexpr float PressPoint = 0.5f;

    constexpr InputControl(Key key) : index(int(key)) {}
    constexpr InputControl(Mouse control) : index(FirstMouse + int(control)) {}
    constexpr InputControl(Gamepad control) : index(FirstGamepad + int(control)) {}
    constexpr InputControl(OnScreen button) : index(FirstOnScreen + int(button)) {}

    /// The control at "<Device>/name", in any letter case.
    static std::optional<InputControl> Find(std::string_view path);

    InputDevice GetDevice() const;
    /// "leftShift".
    std::string_view Name() const;
    /// "<Keyboard>/leftShift".
    std::string Path() const;
    /// "Left Shift".
    std::string DisplayName() const;
    /// True for the mouse's movement and wheel, which add up over a frame and then return to 0.
    bool IsMotion() const { return *this == Mouse::DeltaX || *this == Mouse::DeltaY || *this == Mouse::Scroll; }

    /// Below `Count`, and different for every control.
    constexpr int Index() const { return index; }
    bool operator==(const InputControl&) const = default;

private:
    static constexpr int FirstMouse = int(Key::Count);
    static constexpr int FirstGamepad = FirstMouse + int(Mouse::Count);
    static constexpr int FirstOnScreen = FirstGamepad + int(Gamepad::Count);

    explicit constexpr InputControl(int index) : index(index) {}

    int index;
};

} // namespace engine
