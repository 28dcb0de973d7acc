#pragma once

#include "core/routines/CoroutineObject.h"
#include "core/values/CallbackEvent.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRect.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Makes its rectangle as wide as `offset` plus, for each content, the distance from its anchor to its right edge.
class PreferredSizeFitter final : public engine::UiElement {
public:
    static void Describe(engine::TypeBuilder<PreferredSizeFitter>& type);

private:
    void OnLateUpdate() override;

    float offset = 0.0f;
    std::vector<engine::Ref<engine::UiRect>> contents;
};

namespace HUD {

/// Keeps an element to one side of where it was put, and moves it across when a world object is turned over.
class RectTransformPlacer final : public engine::UiElement {
public:
    /// `Left` and `Right` are as seen from behind the element: `Left` moves it to its right.
    enum class Side { Top, Bottom, Left, Right };
    friend engine::EnumNames NamesOf(Side) { return "Top Bottom Left Right"; }

    static void Describe(engine::TypeBuilder<RectTransformPlacer>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Side side = Side::Top;
    engine::Ref<engine::Transform> relativeObject; ///< By default the root above it.
    float smooth = 7.5f;                           ///< Each frame covers this times its seconds of the way left.
    float tolerance = 0.2f; ///< The cosine beyond which the object's axis counts as pointing the other way.
    float offset = 0.1f;    ///< It moves by its own size and this much more.

    engine::Vec2 originalAnchoredPosition;
};

/// Grows its rectangle at one event and shrinks it to nothing at another, in scaled time.
class RectTransformResizer final : public engine::UiElement {
public:
    /// Stores a duration and a curve.
    using ResizeCallback = CoreModules::CallbackEvent<float, engine::Curve>;

    static void Describe(engine::TypeBuilder<RectTransformResizer>& type);

    void ToOriginalSize(float duration, const engine::Curve& curve);
    void ToZeroSize(float duration, const engine::Curve& curve);

private:
    void OnCreate() override;
    engine::Routine Resize(engine::Vec2 target, float duration, engine::Curve curve);

    engine::Vec2 size{1.0f}; ///< When shown.
    ResizeCallback showCallback;
    ResizeCallback hideCallback;

    CoreModules::CoroutineObject<engine::Vec2, float, engine::Curve> resizeCoroutine{this};
};

} // namespace HUD

} // namespace TarnwickFPSRuntime::UIModules::UIElements
