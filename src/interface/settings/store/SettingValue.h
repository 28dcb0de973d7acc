#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// One setting. It comes back from its file with the type that it went in with.
using SettingValue = std::variant<std::int32_t, float, bool, std::string>;

/// A section's values by guid, in the order in which they were first set.
class SectionValues {
public:
    using Entry = std::pair<std::string, SettingValue>;

    const std::vector<Entry>& Entries() const { return entries; }
    std::optional<SettingValue> Find(std::string_view guid) const;
    void Set(std::string_view guid, SettingValue value);
    void Remove(std::string_view guid);

private:
    std::vector<Entry> entries;
};

/// A setting was taken as a type that it does not have.
class InvalidCastError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The name that the value's type has in a file, such as "System.Int32".
std::string_view TypeNameOf(const SettingValue& value);
/// "60", "0.75", "True", or the string itself. Floats keep seven significant digits.
std::string TextOf(const SettingValue& value);
/// The value as a finite number, if it is one or is a text that spells one.
std::optional<double> NumberOf(const SettingValue& value);

/// The value by its exact type. Throws `InvalidCastError` for any other.
template <class T>
const T& Exactly(const SettingValue& value) {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw InvalidCastError("the setting is a " + std::string(TypeNameOf(value)) + ", not a " +
                           std::string(TypeNameOf(T{})));
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
