#pragma once

#include "engine/Engine.h"

// Interfaces that components inherit to hear of touches and the mouse. A touch lands on the topmost graphic that takes
// touches, and goes to the enabled listeners of the nearest object that has any: that graphic's, or an ancestor.

namespace engine {

/// One finger, or the mouse, at one moment. Positions are screen pixels, y up.
struct UiPointer {
    int id = 0; ///< Tells fingers apart, from touching to lifting.
    Vec2 position;
    Vec2 delta; ///< Since it was last heard of.
    Vec2 pressPosition;
};

class PressListener {
public:
    virtual void OnPointerDown(const UiPointer& /*pointer*/) {}
    /// The press is over, wherever the pointer is by now, or it has become the dragging of something else.
    virtual void OnPointerUp(const UiPointer& /*pointer*/) {}
    /// After `OnPointerUp`, if the pointer was lifted over the object that it went down on.
    virtual void OnPointerClick(const UiPointer& /*pointer*/) {}

protected:
    ~PressListener() = default;
};

/// Unlike the others, this is heard on every ancestor of the graphic. A finger enters as it touches, and exits as it
/// lifts.
class HoverListener {
public:
    virtual void OnPointerEnter(const UiPointer& /*pointer*/) {}
    virtual void OnPointerExit(const UiPointer& /*pointer*/) {}

protected:
    ~HoverListener() = default;
};

/// A drag begins once a pressed pointer has moved a hundredth of the screen's shorter side.
class DragListener {
public:
    virtual void OnDragBegin(const UiPointer& /*pointer*/) {}
    virtual void OnDrag(const UiPointer& /*pointer*/) {}
    virtual void OnDragEnd(const UiPointer& /*pointer*/) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    /// Positive is away from the user.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

} // namespace engine
