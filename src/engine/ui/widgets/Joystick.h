#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// An on-screen stick, touched through an image on its object. The arrow keys, A and D move it too. Disabled, it rests.
class Joystick final : public UiElement, public PressListener, public DragListener {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    /// Within the unit disc; right and up are positive.
    Vec2 Value() const { return value; }
    float Horizontal() const { return value.x; }
    float Vertical() const { return value.y; }
    bool IsHeld() const { return holder.has_value(); }
    /// How many pixels a finger must move for a full tilt.
    float ReachInPixels() const;

    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnDragEnd(const UiPointer& pointer) override { OnPointerUp(pointer); }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Grab(int pointer, Vec2 at);
    void Release();
    void Tilt(Vec2 tilt);
    const UiRect& Base() const;

    Ref<UiRect> base;      ///< The ring; half its width is a full tilt. With none, its own rectangle.
    Ref<UiRect> handle;    ///< A child of the ring, anchored to its centre.
    bool floating = false; ///< The ring jumps to where the finger lands, and returns when it lifts.
    bool horizontalOnly = false;
    float deadZone = 0.05f;
    float keySpeed = 8.0f; ///< How fast keys tilt it, in full tilts per second.

    Vec2 value;
    Vec2 keyTilt;
    Vec2 restingPlace;
    std::optional<int> holder;
};

} // namespace engine
