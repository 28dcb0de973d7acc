#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// A window on a taller child, moved by dragging, flinging or the wheel. It needs an image to be touched between rows.
class ScrollView final : public ClipArea, public DragListener, public WheelListener {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    void SetContent(Ref<UiRect> value) { content = value; }
    /// How far the content has moved up, in canvas units.
    float Offset() const { return offset; }
    /// Kept within the content at the next layout.
    void SetOffset(float value);
    /// Scrolls just far enough to show a descendant of the content.
    void Reveal(const UiRect& item);

    void OnDragBegin(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnDragEnd(const UiPointer& pointer) override;
    void OnWheel(float notches) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Arrange() override;
    float Range() const;

    Ref<UiRect> content; ///< Anchored to the top.
    Ref<UiRect> thumb;   ///< Optional: shows the part in view along the height of its parent.

    float offset = 0.0f;
    float velocity = 0.0f;
    float draggedThisFrame = 0.0f;
    bool dragging = false;
};

} // namespace engine
