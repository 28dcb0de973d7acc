/*
 * Scrolls by changing one number, `offset`, which drags, flings, the wheel and `Reveal` all share.
 * `Arrange` clamps it and applies it to the content and the thumb, so between layouts it may be
 * out of range.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/math/Rects.h"

namespace engine {
namespace {

constexpr float WheelStep = 0.15f;   ///< Of the view's height, per notch.
constexpr float Friction = 4.0f;     ///< Per second.
constexpr float RestingSpeed = 5.0f; ///< Units per second.

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<ClipArea>()
        .Field("content", &ScrollView::content)
        .Field("thumb", &ScrollView::thumb)
        .Method("SetOffset", &ScrollView::SetOffset);
}

void ScrollView::SetOffset(float value) {
    offset = value;
    velocity = 0.0f;
}

void ScrollView::Reveal(const UiRect& item) {
    const Rect view = GetRect().LocalRect();
    const Rect shown = BoxAround(item.LocalRect(), [&](Vec2 corner) {
        return Vec2(GetTransform().InverseTransformPoint(item.GetTransform().TransformPoint({corner, 0.0f})));
    });
    // Starts from where the content is now, since `shown` was measured there. In a view from 0 to
    // 300, an item from -40 to 10 adds 40.
    SetOffset(content->AnchoredPosition().y + std::max(view.y - shown.y, 0.0f) -
              std::max(shown.Max().y - view.Max().y, 0.0f));
}

void ScrollView::OnDragBegin(const UiPointer& /*pointer*/) {
    dragging = true;
    velocity = 0.0f;
}

void ScrollView::OnDrag(const UiPointer& pointer) {
    // Both ends are converted, so the movement is in canvas units rather than pixels.
    const float moved =
        GetRect().ScreenToLocal(pointer.position).y - GetRect().ScreenToLocal(pointer.position - pointer.delta).y;
    offset += moved;
    draggedThisFrame += moved;
}

void ScrollView::OnDragEnd(const UiPointer& /*pointer*/) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    SetOffset(offset - notches * WheelStep * GetRect().Size().y);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Taken every frame, so that no remainder leaks into the next drag.
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (dragging && seconds > 0.0f) {
        // Blending smooths out uneven frames: a steady 1000 per second gives 400, then 640. A
        // finger held still lets the speed die away before it lifts.
        velocity = Lerp(velocity, dragged / seconds, 0.4f);
    } else if (std::abs(velocity) > RestingSpeed) {
        offset += velocity * seconds;
        velocity *= std::exp(-Friction * seconds);
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0.0f;
}

float ScrollView::Range() const {
    return std::max(content->Size().y - GetRect().Size().y, 0.0f);
}

void ScrollView::Arrange() {
    if (!content) {
        return;
    }
    const float range = Range();
    offset = Clamp(offset, 0.0f, range);
    if (const Vec2 position = content->AnchoredPosition(); position.y != offset) {
        content->SetAnchoredPosition({position.x, offset});
    }
    if (thumb) {
        const float whole = std::max(range + GetRect().Size().y, 1.0f);
        Anchors anchors = thumb->GetAnchors();
        // For a view of 300 and content of 1200, an offset of 300 puts the thumb between 0.5 and
        // 0.75. Content that fits gives 0 to 1.
        anchors.min.y = (range - offset) / whole;
        anchors.max.y = 1.0f - offset / whole;
        if (anchors != thumb->GetAnchors()) {
            thumb->SetAnchors(anchors);
        }
    }
}

} // namespace engine
