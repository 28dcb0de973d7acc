#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Control names are ASCII, and their labels must not depend on the locale.
inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

/// What a row shows for a control's path: "SPACE" for "<Keyboard>/space".
inline std::string KeyLabel(std::string_view path) {
    return UpperCase(path.substr(path.rfind('/') + 1));
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
