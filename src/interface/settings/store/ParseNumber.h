#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// The finite number that the whole text spells, whatever the locale; none if there is none or `T` cannot hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
