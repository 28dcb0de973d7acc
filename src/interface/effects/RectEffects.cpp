/*
 * Sizes and places interface rectangles. The fitter and the placer recompute their result in each
 * late update, from the layout of the contents and from the orientation of a world object, while
 * the resizer runs a routine when an event asks for it. Placer and resizer blend from the current
 * value, so a reversal midway continues from where the rectangle stands.
 */
#include "interface/effects/RectEffects.h"

#include "interface/transitions/Timing.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void PreferredSizeFitter::Describe(TypeBuilder<PreferredSizeFitter>& type) {
    type.Base<UiElement>()
        .Field("offset", &PreferredSizeFitter::offset)
        .Field("contents", &PreferredSizeFitter::contents);
}

void PreferredSizeFitter::OnLateUpdate() {
    float width = offset;
    for (const Ref<UiRect>& content : contents) {
        const bool stretches = content->GetAnchors().Stretches(0);
        // A stretched content takes its width from its parent, so its right margin is used instead
        // of its own edge. A content that does not stretch, at x 10 with its local edge at 50,
        // adds 60.
        width += content->AnchoredPosition().x + (stretches ? -content->Margin().right : content->LocalRect().Max().x);
    }
    GetRect().SetSize({width, GetRect().Size().y});
}

namespace HUD {

void RectTransformPlacer::Describe(TypeBuilder<RectTransformPlacer>& type) {
    type.Base<UiElement>()
        .Field("side", &RectTransformPlacer::side)
        .Field("relativeObject", &RectTransformPlacer::relativeObject)
        .Field("smooth", &RectTransformPlacer::smooth)
        .Field("tolerance", &RectTransformPlacer::tolerance)
        .Field("offset", &RectTransformPlacer::offset);
}

void RectTransformPlacer::OnCreate() {
    // The target is measured from this fixed position; measured from the current one, the element
    // would drift further each frame.
    originalAnchoredPosition = GetRect().AnchoredPosition();
    if (!relativeObject) {
        relativeObject = GetTransform().Root();
    }
}

void RectTransformPlacer::OnLateUpdate() {
    const bool vertical = side == Side::Top || side == Side::Bottom;
    // Top and bottom test the object's up axis, left and right its right axis. With a tolerance of
    // 0.2, it counts as turned over once that component drops below -0.2, so an object seen
    // edge-on does not.
    const bool turnedOver = -(vertical ? relativeObject->Up().y : relativeObject->Right().x) > tolerance;
    const bool towardsPositive = (side == Side::Top || side == Side::Left) != turnedOver;

    UiRect& rect = GetRect();
    const int axis = vertical ? 1 : 0;
    Vec2 target = originalAnchoredPosition;
    // At `Top`, an element 40 high with an offset of 0.1 aims 40.1 above its original position, or
    // as far below once the object is turned over.
    target[axis] += (towardsPositive ? 1.0f : -1.0f) * (rect.Size()[axis] + offset);
    rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), target, smooth * Time::Delta()));
}

void RectTransformResizer::Describe(TypeBuilder<RectTransformResizer>& type) {
    type.Base<UiElement>()
        .Field("size", &RectTransformResizer::size)
        .Field("showCallback", &RectTransformResizer::showCallback)
        .Field("hideCallback", &RectTransformResizer::hideCallback);
}

void RectTransformResizer::OnCreate() {
    showCallback.RegisterCallback(this, &RectTransformResizer::ToOriginalSize);
    hideCallback.RegisterCallback(this, &RectTransformResizer::ToZeroSize);
}

void RectTransformResizer::ToOriginalSize(float duration, const Curve& curve) {
    resizeCoroutine.Start(&RectTransformResizer::Resize, size, duration, curve, /*force*/ true);
}

void RectTransformResizer::ToZeroSize(float duration, const Curve& curve) {
    resizeCoroutine.Start(&RectTransformResizer::Resize, Vec2(), duration, curve, /*force*/ true);
}

// Each step blends from the current size, so the curve gives the share of the way still left: two
// steps of 0.5 towards 100 lead from 0 to 50 and then 75. The curve is taken by value because the
// routine outlives the call that starts it.
Routine RectTransformResizer::Resize(Vec2 target, float duration, Curve curve) {
    for (float t = 0.0f; t < 1.0f;) {
        t = Advance(t, Time::Delta(), duration);
        GetRect().SetSize(Lerp(GetRect().Size(), target, curve.Evaluate(t)));
        co_yield NextFrame{};
    }
}

} // namespace HUD

} // namespace TarnwickFPSRuntime::UIModules::UIElements
