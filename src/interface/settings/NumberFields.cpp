/*
 * Ties text fields to numbers: a field's end of editing reaches OnInputFieldChanged, which each
 * subclass answers in its own way. The slider variant works in both directions, since typed text
 * moves the slider and a moved slider rewrites the text in the late update. The two validators
 * only correct the text of their own field. The base class looks up the field at creation, before
 * it subscribes to it on enabling.
 */
#include "interface/settings/NumberFields.h"

#include "core/utilities/Math.h"
#include "interface/settings/store/ParseNumber.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

using namespace engine;
using SystemModules::Settings::ParseNumber;

namespace {

std::string FixedPoint(float value, int decimals) {
    // A negative precision is a format error, hence the floor of 0; 0.5 with 2 decimals gives
    // "0.50".
    return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

} // namespace

void NumberField::Describe(TypeBuilder<NumberField>& type) {
    type.Requires<TextField>();
}

void NumberField::OnEnable() {
    inputField->OnEndEdit.Add(this, &NumberField::OnInputFieldChanged);
}

void NumberField::OnDisable() {
    if (inputField) {
        inputField->OnEndEdit.Remove(this, &NumberField::OnInputFieldChanged);
    }
}

void SliderField::Describe(TypeBuilder<SliderField>& type) {
    type.Base<NumberField>()
        .Field("slider", &SliderField::slider)
        .Field("decimalPoint", &SliderField::decimalPoint)
        .Field("editNormalized", &SliderField::editNormalized)
        .Field("asPercent", &SliderField::asPercent);
}

void SliderField::OnCreate() {
    // The base call must come first, as it finds the inputField used on the next line.
    NumberField::OnCreate();
    inputField->SetContent(slider->WholeNumbers() ? TextField::Content::Integer : TextField::Content::Decimal);
}

void SliderField::OnLateUpdate() {
    if (slider->Value() != lastSliderValue) {
        slider->SetValue(Rounded(slider->Value()));
        Format();
        // Reads the slider back after rounding, so that the next frame compares with what it
        // really holds and does nothing until it moves again.
        lastSliderValue = slider->Value();
    }
}

void SliderField::OnInputFieldChanged(const std::string& text) {
    const std::optional<float> typed = ParseNumber<float>(text);
    if (text.empty()) {
        slider->SetValue(slider->MinValue());
    } else if (typed && editNormalized) {
        // Rounds in the units shown, then scales: with asPercent, "50" becomes 50 / 100 = 0.5.
        slider->SetNormalizedValue(Rounded(*typed) / NormalizedScale());
    } else if (typed) {
        slider->SetValue(Rounded(*typed));
    }
    // Runs for unreadable text too, which left the slider alone, so the field returns to the
    // slider's number.
    Format();
}

void SliderField::Format() {
    const float shown = editNormalized ? slider->NormalizedValue() * NormalizedScale() : slider->Value();
    inputField->SetText(FixedPoint(shown, decimalPoint));
}

float SliderField::Rounded(float value) const {
    // Two decimals pass 10^2 = 100 as the parts. At 0 the value stays whole: a slider at 2.6 shows
    // "3" but keeps 2.6.
    return decimalPoint > 0 ? CoreModules::Math::AllocatePart(value, std::pow(10.0f, static_cast<float>(decimalPoint)))
                            : value;
}

void InputNumberValidator::Describe(TypeBuilder<InputNumberValidator>& type) {
    type.Base<NumberField>()
        .Field("minValue", &InputNumberValidator::minValue)
        .Field("maxValue", &InputNumberValidator::maxValue)
        .Field("decimalPoint", &InputNumberValidator::decimalPoint);
}

void InputNumberValidator::OnInputFieldChanged(const std::string& text) {
    const std::optional<float> typed = ParseNumber<float>(text);
    const float allowed = typed ? Clamp(*typed, minValue, maxValue) : minValue;
    // An empty optional differs from every number, so unreadable text is rewritten as well. In the
    // range 0 to 1, "3" becomes "1", while "0.5" stays as typed.
    if (typed != allowed) {
        inputField->SetText(FixedPoint(allowed, decimalPoint));
    }
}

void InputFrameRateValidator::Describe(TypeBuilder<InputFrameRateValidator>& type) {
    type.Base<NumberField>().Field("maxFrameRate", &InputFrameRateValidator::maxFrameRate);
}

void InputFrameRateValidator::OnInputFieldChanged(const std::string& /*text*/) {
    const std::string& text = inputField->GetText();
    if (text.empty() || text.front() == '0' || text.find_first_not_of("0123456789") != text.npos) {
        inputField->SetText("");
    } else if (const std::optional<int> rate = ParseNumber<int>(text); !rate || *rate > maxFrameRate) {
        inputField->SetText(std::to_string(maxFrameRate));
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
