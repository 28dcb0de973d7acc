#pragma once

#include "engine/ui/widgets/Widget.h"

namespace engine {

class Image;

/// Picks or shows a number in a range, from left to right.
class Slider final : public Widget, public DragListener {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider() { pressedTint = Color::White; }

    float Value() const { return value; }
    /// Clamps, and rounds with `wholeNumbers`; raises the events if the result is a change.
    void SetValue(float newValue);
    /// The value's place in the range, 0..1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;

    BoundEvent<float> onValueChanged;
    Event<float> OnValueChanged;

private:
    void Arrange() override;

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<Image> fill;    ///< Its fill amount follows the value.
    Ref<UiRect> handle; ///< Travels the width of its parent.
};

} // namespace engine
