#pragma once

#include "engine/Engine.h"

#include <optional>

namespace engine {

class Widget;
class Graphic;
class UiRect;

/// Questions about the interface as a whole. Points are screen pixels, y up. None of this needs a window.
class Ui {
public:
    /// Brings every rectangle up to date, as happens each frame before drawing. The queries below do so themselves.
    static void LayOut();

    /// The topmost graphic that takes touches at a point.
    static Ref<Graphic> GraphicAt(Vec2 point);
    /// A point on the screen at which a touch reaches `target` or a descendant; none if it is hidden or covered.
    static std::optional<Vec2> TouchPoint(const UiRect& target);
    /// The interactable widgets that a touch can reach now, from back to front.
    static std::vector<Ref<Widget>> ReachableWidgets();
    /// The enabled graphics of every shown canvas, from back to front.
    static std::vector<Ref<Graphic>> ShownGraphics();

    /// The widget that hears the keyboard, until a press lands elsewhere.
    static Ref<Widget> Focused();
    static void SetFocused(Ref<Widget> widget);
    /// Whether a text field has the keyboard.
    static bool IsTyping();
    /// Switching this off ends the presses in progress, and has the interface ignore touches and keys.
    static void SetAcceptsInput(bool value);
    static bool AcceptsInput();
};

/// Makes the interface's components and the font files known.
void RegisterUiTypes();

} // namespace engine
