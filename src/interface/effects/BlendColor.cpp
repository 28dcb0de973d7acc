/*
 * Reads the number back out of a text on each update and tints the text between two colours by
 * where that number lies in a range.
 */
#include "interface/effects/BlendColor.h"

#include "interface/settings/store/ParseNumber.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

void BlendColor::Describe(TypeBuilder<BlendColor>& type) {
    type.Base<TextReader>()
        .Field("minNumber", &BlendColor::minNumber)
        .Field("minNumberColor", &BlendColor::minNumberColor)
        .Field("maxNumber", &BlendColor::maxNumber)
        .Field("maxNumberColor", &BlendColor::maxNumberColor);
}

void BlendColor::OnUpdate() {
    if (const std::optional<float> number = SystemModules::Settings::ParseNumber<float>(textComponent->GetText())) {
        // With the default range and colours, a text of 0.25 is a quarter of the way from red to
        // white.
        textComponent->SetColor(Lerp(minNumberColor, maxNumberColor, InverseLerp(minNumber, maxNumber, *number)));
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
