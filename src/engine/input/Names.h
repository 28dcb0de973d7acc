#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

/// Controls, actions and maps are found whatever the case of their ASCII letters.
inline bool SameInputName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace engine
