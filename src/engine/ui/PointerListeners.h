#pragma once

#include "engine/Engine.h"

// Interfaces that components inherit to hear of touches and the mouse. A touch lands on the topmost graphic that takes
// touches, and goes to the enabled listeners of the nearest object that has any: that graphic's, or an ancestor.

namespace engine {

/// One finger, or the mouse, at one moment. Positions are screen pixels, y up.
struct PointerEvent {
    int pointer = 0;     ///< Tells fingers apart, from touching to lifting.
    bool primary = true; ///< A finger, or the left mouse button.
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    Vec2 pressPosition;
};

class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over, wherever the pointer is by now, or it has become the dragging of something else.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the pointer was lifted over the object that it went down on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressListener() = default;
};

/// Unlike the others, this is heard on every ancestor of the graphic. A finger enters as it touches, and exits as it
/// lifts.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverListener() = default;
};

/// A drag begins once a pressed pointer has moved a few pixels.
class DragListener {
public:
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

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
