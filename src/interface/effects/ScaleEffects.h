#pragma once

#include "core/routines/CoroutineObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Widget.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Base of the effects that play with an element's scale, in real time, about the scale that it was created with.
class ScaleEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScaleEffect>& type);

protected:
    /// An override calls this first.
    void OnCreate() override { originalScale = engine::Vec2(GetTransform().LocalScale()); }
    /// Moves that share of the way to `factor` times the original scale. The depth becomes 0.
    void BlendScale(float factor, float share);

    float duration = 0.0f; ///< Seconds.
    engine::Curve curve;

private:
    engine::Vec2 originalScale;
};

/// Pulses its text whenever the words change, and once at the start. The curve gives the scale's factor.
class ScaleShake final : public ScaleEffect {
public:
    static void Describe(engine::TypeBuilder<ScaleShake>& type) { type.Base<ScaleEffect>().Requires<engine::Text>(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    engine::Routine Shake();

    engine::Ref<engine::Text> text;
    std::optional<std::string> previousText;
    CoreModules::CoroutineObject<> shakeCoroutine{this};
};

namespace Animation {

/// Scales the widget of its own object while a pointer is over it, if that widget's own switch is on; its groups are
/// not asked.
class HighlightScale final : public ScaleEffect, public engine::HoverListener {
public:
    static void Describe(engine::TypeBuilder<HighlightScale>& type);

    void OnPointerEnter(const engine::UiPointer& pointer) override;
    void OnPointerExit(const engine::UiPointer& pointer) override;

private:
    void OnCreate() override;
    void Highlight(float factor, int siblingIndex);
    engine::Routine ResizeHandler(float factor);

    float ratio = 0.0f;            ///< The factor while hovered.
    bool autoBringToFront = false; ///< It is drawn over its siblings meanwhile.
    int maxLayerPosition = -1;     ///< The highest place among them that it takes; -1 is no limit.

    engine::Ref<engine::Widget> selectable;
    int originalSiblingIndex = 0;
    CoreModules::CoroutineObject<float> resizeCoroutine{this};
};

} // namespace Animation

} // namespace TarnwickFPSRuntime::UIModules::UIElements
