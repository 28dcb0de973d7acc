#pragma once

#include "engine/input/InputControl.h"
#include "engine/math/Vector.h"

#include <span>
#include <string>

namespace engine {

/// Something that a finger or the mouse did. Positions are in pixels from the bottom left corner of the screen.
struct PointerInput {
    enum class Kind {
        Down,
        Move, ///< The mouse also moves while it is up.
        Up,
        Cancel ///< It is up, but nothing under it should count as clicked.
    };
    /// The mouse's id; its left button is the finger. Real fingers count from 0.
    static constexpr int MouseId = -1;

    int id = MouseId;
    Kind kind = Kind::Move;
    Vec2 position;
};

/// The devices as they are in this frame. Gameplay reads actions instead (InputAction.h).
class Input {
public:
    /// 0 or 1 for a key or button.
    static float Value(InputControl control);
    static bool IsDown(InputControl control);
    /// A press and its release can both fall in one frame.
    static bool WentDown(InputControl control);
    static bool WentUp(InputControl control);
    /// Also true whenever a held key repeats, as text editing wants it.
    static bool WentDownOrRepeated(Key key);

    /// This frame's, oldest first. Each `Down` is in time followed by one `Up` or `Cancel`. A locked cursor makes none.
    static std::span<const PointerInput> Pointers();

    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    /// Call it in every frame in which a text field has the focus: it brings up a device's on-screen keyboard.
    static void RequestTextEntry();
    /// Whether that was called in this frame or the last.
    static bool IsTextEntryRequested();
};

enum class CursorMode {
    Free,
    Confined, ///< Cannot leave the window.
    Locked    ///< Hidden and held in place: the mouse only reports its movement.
};

/// What the game wants of the hardware cursor. The window follows it while it has the focus.
class Cursor {
public:
    /// `Free` by default.
    static CursorMode Mode();
    static void SetMode(CursorMode mode);
    /// True by default.
    static bool IsVisible();
    static void SetVisible(bool visible);
};

} // namespace engine
