#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// JSON with one object for each type of value: "integers", "floats" and "strings".
std::string WritePreferences(const PreferenceValues& values);
/// Throws a `DataError` that names `file` and the place.
PreferenceValues ReadPreferences(std::string_view text, std::string file);

} // namespace engine
