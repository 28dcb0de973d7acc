/*
 * Maps a pointer's place along the track to a value, and the value back to the fill and handle.
 * Changes go through `SetValue`, which limits them and raises the events; `Arrange` then shows the
 * result.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/Image.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Widget>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Event("OnValueChanged", &Slider::OnValueChanged);
}

void Slider::SetValue(float newValue) {
    newValue = Clamp(wholeNumbers ? Round(newValue) : newValue, minValue, maxValue);
    // NaN differs even from itself, so it is turned away before it is stored. The value is stored
    // first, so listeners read the new one.
    if (!std::isnan(newValue) && std::exchange(value, newValue) != newValue) {
        onValueChanged.Invoke(newValue);
        OnValueChanged.Raise(newValue);
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Brings the old value into the new range, which may raise the events: 8 becomes 5 in 0 to 5.
    SetValue(value);
}

void Slider::OnPointerDown(const UiPointer& pointer) {
    Widget::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const UiPointer& pointer) {
    if (IsUsable()) {
        const UiRect& track = handle ? *handle->GetTransform().Parent()->GetComponentInParent<UiRect>() : GetRect();
        const Rect rect = track.LocalRect();
        // On a track from -100 to 100, a finger at 50 gives 0.75.
        SetNormalizedValue(InverseLerp(rect.x, rect.Max().x, track.ScreenToLocal(pointer.position).x));
    }
}

void Slider::Arrange() {
    Widget::Arrange();
    if (fill) {
        fill->SetFillAmount(NormalizedValue());
    }
    if (handle) {
        Anchors anchors = handle->GetAnchors();
        anchors.min.x = anchors.max.x = NormalizedValue();
        if (anchors != handle->GetAnchors()) {
            handle->SetAnchors(anchors);
        }
    }
}

} // namespace engine
