#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The console's handling of text. None of it depends on the locale.

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

/// These change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number that is the whole of `text`, with a dot as the decimal mark.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
