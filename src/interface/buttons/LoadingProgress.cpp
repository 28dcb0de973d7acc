/*
 * Prints loading progress as text, rereading the format each frame: with "F1", a progress of 0.256
 * shows as 25.6.
 */
#include "interface/buttons/LoadingProgress.h"

#include "interface/settings/store/ParseNumber.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void TextLoadingProgress::Describe(TypeBuilder<TextLoadingProgress>& type) {
    type.Base<LoadingProgressReader>().Field("format", &TextLoadingProgress::format);
}

void TextLoadingProgress::OnUpdate() {
    const float percent = Progress() * 100.0f;
    // `substr(1)` would throw on an empty string, hence the 0.
    const std::string_view count = std::string_view(format).substr(format.empty() ? 0 : 1);
    const auto digits = [&](int usual) {
        // Too large a count is capped, so "F20" prints 15 decimals.
        return Clamp(SystemModules::Settings::ParseNumber<int>(count).value_or(usual), 0, 15);
    };
    switch (format[0]) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': Print("{:.{}f}", percent, digits(2)); break;
    case 'E': Print("{:.{}E}", percent, digits(6)); break;
    case 'e': Print("{:.{}e}", percent, digits(6)); break;
    case 'P':
    case 'p': Print("{:.{}f} %", percent * 100.0f, digits(2)); break;
    // An empty format lands here too, as its `format[0]` is the null character.
    default: Print("{:.{}g}", percent, digits(0) > 0 ? digits(0) : GeneralDigits);
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
