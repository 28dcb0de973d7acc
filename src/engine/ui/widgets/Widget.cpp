/*
 * Counts the pointers that press and hover over a widget, derives a look from them, and eases a
 * tint and a scale towards that look. CurrentLook ranks the causes, Arrange moves the shown
 * values, and Affect applies them to the drawing state.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/ui/Ui.h"
#include "engine/ui/UiTree.h"

namespace engine {

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.Base<UiElement>()
        .Field("interactable", &Widget::interactable)
        .Field("pressedScale", &Widget::pressedScale)
        .Field("pressedTint", &Widget::pressedTint)
        .Field("hoveredTint", &Widget::hoveredTint)
        .Field("disabledTint", &Widget::disabledTint)
        .Field("fadeDuration", &Widget::fadeDuration)
        .Method("SetInteractable", &Widget::SetInteractable);
}

bool Widget::IsInteractable() const {
    // Starts at the widget's own object, so a group there counts too; a group that is not enabled
    // blocks nothing.
    for (Ref<Transform> at = GetTransform(); interactable && at; at = at->Parent()) {
        if (const Ref<UiGroup> group = at->GetComponent<UiGroup>();
            group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return interactable;
}

void Widget::OnPointerDown(const UiPointer& /*pointer*/) {
    if (IsUsable()) {
        // A count, because several pointers can hold it at once.
        ++holders;
        // At once, so that even a tap within one frame is seen.
        shownScale = pressedScale;
        shownTint = pressedTint;
    }
}

void Widget::OnPointerUp(const UiPointer& /*pointer*/) {
    // Clamped, since a press that came while it was unusable was not counted, but its release
    // still may arrive.
    holders = std::max(holders - 1, 0);
}

void Widget::OnPointerEnter(const UiPointer& /*pointer*/) {
    ++hoverers;
}

void Widget::OnPointerExit(const UiPointer& /*pointer*/) {
    hoverers = std::max(hoverers - 1, 0);
}

void Widget::OnDisable() {
    holders = hoverers = 0;
    forcedLook.reset();
    // The next Arrange then jumps to its look instead of fading from an old one.
    shownFrame = -1;
    if (Ui::Focused() == this) {
        Ui::SetFocused(nullptr);
    }
}

Widget::Look Widget::CurrentLook() const {
    if (forcedLook) {
        return *forcedLook;
    }
    if (!interactable) {
        return Look::Disabled;
    }
    if (holders > 0) {
        return Look::Pressed;
    }
    return hoverers > 0 ? Look::Hovered : Look::Normal;
}

void Widget::Arrange() {
    const std::int64_t before = std::exchange(shownFrame, Time::FrameCount());
    // Moves the fade once a frame, however often Arrange runs in it.
    if (before == shownFrame) {
        return;
    }
    const Look look = CurrentLook();
    // The colours stand in the order of Look's values.
    const Color tint = std::array{Color::White, hoveredTint, pressedTint, disabledTint}[static_cast<int>(look)];
    const float scale = look == Look::Pressed ? pressedScale : 1.0f;
    // Covers 95% of the way within the fade's duration.
    const bool jump = before < 0 || fadeDuration <= 0.0f;
    // With a delta of 0.016 and a duration of 0.08, the step is 1 - exp(-0.6), about 0.45 of what
    // is left.
    const float step = jump ? 1.0f : 1.0f - std::exp(-3.0f * Time::UnscaledDelta() / fadeDuration);
    shownTint = Lerp(shownTint, tint, step);
    shownScale = Lerp(shownScale, scale, step);
}

void Widget::Affect(UiState& state) const {
    state.tint = state.tint * shownTint;
    if (!Approximately(shownScale, 1.0f)) {
        state.ZoomAbout(state.Map(GetTransform())(GetRect().LocalRect().Center()), shownScale);
    }
}

} // namespace engine
