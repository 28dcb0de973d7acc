#pragma once

#include "engine/input/InputControl.h"
#include "engine/math/Vector.h"

#include <string_view>

namespace engine {

/// The one door by which input enters, for the window and for tests alike. Whatever is fed takes effect, in order,
/// at the start of the next frame. Positions are in pixels from the bottom left corner of the screen.
class InputFeed {
public:
    /// Pressing a key that is down already is a repeat.
    static void Press(InputControl control) { Set(control, 1.0f); }
    static void Release(InputControl control) { Set(control, 0.0f); }
    /// A press and its release.
    static void Tap(InputControl control);
    /// Sets an axis until it is set again; the mouse's movement and wheel are added to, for one frame.
    static void Set(InputControl control, float value);

    /// Puts the mouse's pointer somewhere. Its movement for looking around is `Mouse::DeltaX` and `DeltaY`.
    static void MoveMouse(Vec2 position);
    /// Moves the mouse there and taps its left button.
    static void Click(Vec2 position);

    /// `finger` is any number from 0 up that no other finger on the screen has.
    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    /// Lifts the finger where it last was.
    static void TouchUp(int finger);

    /// UTF-8 text, as the keyboard's layout produced it.
    static void Type(std::string_view text);

    /// Releases every hardware control and cancels every pointer, as when the window loses the focus.
    static void ReleaseAll();
};

/// Lets an on-screen button hold a control down, beside the hardware and any other holder. Like all input, a change
/// takes effect at the start of the next frame. Destroying it lets go.
class VirtualButton {
public:
    VirtualButton() = default;
    VirtualButton(const VirtualButton&) = delete;
    VirtualButton& operator=(const VirtualButton&) = delete;
    ~VirtualButton() { Release(); }

    /// Lets go of what it held before. A path that names no control is logged as an error that begins with `presser`,
    /// the name of what pressed it.
    void Press(std::string_view controlPath, std::string_view presser);
    void Release();
    bool IsPressed() const { return held.has_value(); }

private:
    std::optional<InputControl> held;
};

} // namespace engine
