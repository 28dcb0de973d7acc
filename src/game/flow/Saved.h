#pragma once

#include "engine/storage/Preferences.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <string_view>

namespace Gravelhorn::Scripts {

/// A number of the player's progress. It has no value of its own: every read and write goes to the preference store.
///
///     static constexpr Saved<int> StorageCash{"StorageCash", 0};
///     StorageCash += 10;
template <class T>
    requires std::same_as<T, int> || std::same_as<T, float>
class Saved {
public:
    constexpr Saved(std::string_view key, T fallback) : key(key), fallback(fallback) {}
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

    T Get() const {
        if constexpr (std::same_as<T, int>) {
            return engine::Preferences::GetInt(key, fallback);
        } else {
            return engine::Preferences::GetFloat(key, fallback);
        }
    }
    void Set(T value) const {
        if constexpr (std::same_as<T, int>) {
            engine::Preferences::SetInt(key, value);
        } else {
            engine::Preferences::SetFloat(key, value);
        }
    }

    operator T() const { return Get(); }
    /// A whole number stops at the limits of its type, since a saved game may hold any number.
    void operator+=(T amount) const { Add(amount, 1); }
    void operator-=(T amount) const { Add(amount, -1); }

private:
    void Add(T amount, int sign) const {
        if constexpr (std::same_as<T, int>) {
            const long long sum = Get() + sign * static_cast<long long>(amount);
            Set(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
        } else {
            Set(Get() + static_cast<float>(sign) * amount);
        }
    }

    std::string_view key;
    T fallback;
};

} // namespace Gravelhorn::Scripts
