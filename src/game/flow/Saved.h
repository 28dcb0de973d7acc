#pragma once

#include "engine/storage/Preferences.h"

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
    void operator+=(T amount) const { Set(Get() + amount); }
    void operator-=(T amount) const { Set(Get() - amount); }

private:
    std::string_view key;
    T fallback;
};

} // namespace Gravelhorn::Scripts
