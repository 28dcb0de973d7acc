/*
 * Animates an element's scale with routines that spread over several frames and run on unscaled
 * time, so slowing the game does not slow them. A changed text starts one effect and a hovering
 * pointer the other. Both blend through `BlendScale`, which relies on the scale that the base
 * `OnCreate` stores.
 */
#include "interface/effects/ScaleEffects.h"

#include "interface/transitions/Timing.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void ScaleEffect::Describe(TypeBuilder<ScaleEffect>& type) {
    type.Field("duration", &ScaleEffect::duration).Field("curve", &ScaleEffect::curve);
}

void ScaleEffect::BlendScale(float factor, float share) {
    const Vec2 current(GetTransform().LocalScale());
    // With an original scale of 2 and a factor of 1.5 the target is 3, so a share of 0.5 takes a
    // current scale of 2 to 2.5.
    GetTransform().SetLocalScale(Vec3(Lerp(current, originalScale * factor, share), 0.0f));
}

void ScaleShake::OnCreate() {
    ScaleEffect::OnCreate();
    text = GetComponent<Text>();
}

void ScaleShake::OnLateUpdate() {
    // An unset `previousText` differs even from an empty text, which is what starts the first
    // pulse.
    if (previousText != text->GetText()) {
        shakeCoroutine.Start(&ScaleShake::Shake, /*force*/ true);
        previousText = text->GetText();
    }
}

Routine ScaleShake::Shake() {
    for (float t = 0.0f; t < 1.0f;) {
        t = Advance(t, Time::UnscaledDelta(), duration);
        const float factor = curve.Evaluate(t);
        // The curve's value is both the factor and the share: at 0 the scale stays as it is, and
        // at 1 it lands on the original.
        BlendScale(factor, factor);
        co_yield NextFrame{};
    }
}

namespace Animation {

void HighlightScale::Describe(TypeBuilder<HighlightScale>& type) {
    type.Base<ScaleEffect>()
        .Field("ratio", &HighlightScale::ratio)
        .Field("autoBringToFront", &HighlightScale::autoBringToFront)
        .Field("maxLayerPosition", &HighlightScale::maxLayerPosition);
}

void HighlightScale::OnCreate() {
    ScaleEffect::OnCreate();
    selectable = GetComponent<Widget>();
    // Recorded once, so leaving the widget returns it to this place even if its siblings were
    // reordered since.
    originalSiblingIndex = GetTransform().SiblingIndex();
}

void HighlightScale::OnPointerEnter(const UiPointer& /*pointer*/) {
    Highlight(ratio, maxLayerPosition == -1 ? std::numeric_limits<int>::max() : maxLayerPosition);
}

void HighlightScale::OnPointerExit(const UiPointer& /*pointer*/) {
    Highlight(1.0f, originalSiblingIndex);
}

void HighlightScale::Highlight(float factor, int siblingIndex) {
    if (!selectable->IsInteractableSelf()) {
        return;
    }
    if (autoBringToFront) {
        GetTransform().SetSiblingIndex(siblingIndex);
    }
    resizeCoroutine.Start(&HighlightScale::ResizeHandler, factor, /*force*/ true);
}

Routine HighlightScale::ResizeHandler(float factor) {
    for (float t = 0.0f; t < 1.0f;) {
        t = Advance(t, Time::UnscaledDelta(), duration);
        BlendScale(factor, curve.Evaluate(t));
        co_yield NextFrame{};
    }
}

} // namespace Animation

} // namespace TarnwickFPSRuntime::UIModules::UIElements
