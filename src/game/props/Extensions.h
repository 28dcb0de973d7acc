#pragma once

#include <string_view>

namespace Gravelhorn::Scripts::Extensions {

/// Whether every character of `cArr` occurs somewhere in `s`, in any order.
constexpr bool StringContains(std::string_view s, std::string_view cArr) {
    return cArr.find_first_not_of(s) == std::string_view::npos;
}

} // namespace Gravelhorn::Scripts::Extensions
