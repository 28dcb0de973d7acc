/*
 * Keeps a section's values as one vector of guid and value pairs, and turns single values into
 * type names, text and numbers. Lookups scan the vector from the front, which suits short sections
 * and leaves the order of first setting intact. TextOf gives the written form of each type, and
 * NumberOf parses that text except for finite floats.
 */
#include "interface/settings/store/SettingValue.h"

#include "interface/settings/store/ParseNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace TarnwickFPSRuntime::SystemModules::Settings {

namespace {

std::string FloatText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    // Negative zero compares equal to zero, so it becomes "0" and not "-0". Seven digits turn
    // 16777216 into "1.677722E+07".
    return value == 0.0f ? "0" : fmt::format("{:.7G}", value);
}

} // namespace

std::optional<SettingValue> SectionValues::Find(std::string_view guid) const {
    const auto found = std::ranges::find(entries, guid, &Entry::first);
    return found != entries.end() ? std::optional(found->second) : std::nullopt;
}

void SectionValues::Set(std::string_view guid, SettingValue value) {
    if (const auto found = std::ranges::find(entries, guid, &Entry::first); found != entries.end()) {
        // Replacing in place keeps the entry's position.
        found->second = std::move(value);
    } else {
        entries.emplace_back(guid, std::move(value));
    }
}

void SectionValues::Remove(std::string_view guid) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == guid; });
}

std::string_view TypeNameOf(const SettingValue& value) {
    // The names must stand in the order of the variant's alternatives: a float has index 1 and so
    // gets "System.Single".
    constexpr std::array Names{"System.Int32", "System.Single", "System.Boolean", "System.String"};
    return Names[value.index()];
}

std::string TextOf(const SettingValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*integer);
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return FloatText(*number);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    return std::get<std::string>(value);
}

std::optional<double> NumberOf(const SettingValue& value) {
    // A finite float is widened directly, since its text could have lost digits.
    if (const auto* number = std::get_if<float>(&value); number != nullptr && std::isfinite(*number)) {
        return *number;
    }
    return ParseNumber<double>(TextOf(value));
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
