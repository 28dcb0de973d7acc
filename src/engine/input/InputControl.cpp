/*
 * Translates between a control's index, its path and its name for the player. All controls share
 * one run of indices, ordered by device, and `Names` is laid out in the same order. Name therefore
 * only looks up the index, GetDevice compares it with the first index of each device, and Find
 * tries every index until both name and prefix fit.
 */
#include "engine/input/InputControl.h"

#include "engine/input/Names.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// Indexed by InputDevice, so the order must match that enumeration. The slash belongs to the
// prefix, which lets Path simply join prefix and name.
constexpr std::array DevicePrefixes{"<Keyboard>/", "<Mouse>/", "<Gamepad>/", "<OnScreen>/"};

// In the order of the enumerations. No name holds a slash, so a path's last segment is always enough to find it again.
// clang-format off
constexpr std::array Names{
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "numpadEnter",
    "space", "enter", "tab", "escape", "backspace", "delete", "insert", "home", "end", "pageUp", "pageDown", "capsLock",
    "leftArrow", "rightArrow", "upArrow", "downArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "backquote", "minus", "equals", "leftBracket", "rightBracket", "backslash", "semicolon", "quote", "comma",
    "period", "slash",

    "leftButton", "rightButton", "middleButton", "backButton", "forwardButton", "deltaX", "deltaY", "scroll",

    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "select", "start", "leftShoulder", "rightShoulder",
    "leftStickPress", "rightStickPress", "dpadUp", "dpadDown", "dpadLeft", "dpadRight",
    "leftTrigger", "rightTrigger", "leftStickX", "leftStickY", "rightStickX", "rightStickY",

    "button1", "button2", "button3", "button4",
};
// clang-format on
static_assert(Names.size() == InputControl::Count);

std::string_view PrefixOf(InputDevice device) {
    return DevicePrefixes[static_cast<std::size_t>(device)];
}

} // namespace

std::optional<InputControl> InputControl::Find(std::string_view path) {
    // Points just past the slash: 8 for "<Mouse>/scroll", which leaves "scroll" as the name and
    // "<Mouse>/" as the prefix. Without a slash, `npos` + 1 wraps to 0, so the whole path is taken
    // as the name and the prefix is empty.
    const std::size_t nameStart = path.find('/') + 1;
    for (int index = 0; index < Count; ++index) {
        const InputControl control(index);
        if (SameInputName(path.substr(nameStart), control.Name()) &&
            SameInputName(path.substr(0, nameStart), PrefixOf(control.GetDevice()))) {
            return control;
        }
    }
    return std::nullopt;
}

InputDevice InputControl::GetDevice() const {
    // The tests rely on the devices' ascending order. Keys take 0 to 91, the mouse 92 to 99, the
    // gamepad 100 to 119 and the on-screen buttons 120 to 123; index 95 thus fails the first test
    // and passes the second.
    if (index < FirstMouse) {
        return InputDevice::Keyboard;
    }
    if (index < FirstGamepad) {
        return InputDevice::Mouse;
    }
    return index < FirstOnScreen ? InputDevice::Gamepad : InputDevice::OnScreen;
}

std::string_view InputControl::Name() const {
    return Names[static_cast<std::size_t>(index)];
}

std::string InputControl::Path() const {
    return std::string(PrefixOf(GetDevice())).append(Name());
}

std::string InputControl::DisplayName() const {
    std::string text;
    for (const char letter : Name()) {
        // Each capital begins a new word: "dpadUp" gains a space before the U and becomes "Dpad
        // Up".
        if (std::isupper(letter) != 0) {
            text += ' ';
        }
        // Only the first letter meets an empty text and is raised. Digits pass unchanged, so
        // "numpad0" becomes "Numpad0".
        text += text.empty() ? static_cast<char>(std::toupper(letter)) : letter;
    }
    return text;
}

} // namespace engine
