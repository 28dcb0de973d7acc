/*
 * Lets components resize the rectangle they sit on and shape how their branch is drawn and
 * touched. Affect folds each group or clip area into the state it is given, so nested ones combine
 * instead of replacing each other.
 */
#include "engine/ui/UiElement.h"

#include "engine/math/Rects.h"
#include "engine/ui/UiTree.h"

namespace engine {

void UiElement::Describe(TypeBuilder<UiElement>& type) {
    type.Requires<UiRect>();
}

UiRect& UiElement::GetRect() const {
    if (!ownRect) {
        ownRect = GetComponent<UiRect>();
    }
    return *ownRect;
}

void UiElement::FitRect(Fit sides, Vec2 size) const {
    UiRect& rect = GetRect();
    const Vec2 present = rect.Size();
    for (const int axis : {0, 1}) {
        // An axis that was not asked for, or that a layout has imposed, keeps its present size.
        if (!Covers(sides, axis) || Covers(rect.imposed, axis)) {
            size[axis] = present[axis];
        }
    }
    if (size != present) {
        rect.SetSize(size);
    }
}

void UiGroup::Describe(TypeBuilder<UiGroup>& type) {
    type.Base<UiElement>()
        .Field("alpha", &UiGroup::alpha)
        .Field("interactable", &UiGroup::interactable)
        .Field("blocksTouches", &UiGroup::blocksTouches)
        .Method("SetAlpha", &UiGroup::SetAlpha)
        .Method("SetInteractable", &UiGroup::SetInteractable)
        .Method("SetBlocksTouches", &UiGroup::SetBlocksTouches);
}

void UiGroup::Affect(UiState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once one group lets touches through, no
    // group applied later can block them again.
    state.tint.a *= alpha;
    state.touchable = state.touchable && blocksTouches;
}

void ClipArea::Affect(UiState& state) const {
    const Rect own = BoxAround(GetRect().LocalRect(), state.DrawnMap(GetTransform()));
    // A nested area can narrow the clip but not widen it.
    state.clip = state.clip ? Intersection(*state.clip, own) : own;
}

} // namespace engine
