#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The key-value store for the player's progress. Reads come from memory; a change reaches the data folder within a
/// second, on pause and on quit. A key that is absent, or holds another type, gives the fallback. Keys and strings are
/// UTF-8: the disk keeps U+FFFD in place of a malformed sequence.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// Writes pending changes now. A failure is logged once, leaves the old file whole, and is tried again later.
    static void Save();
    /// The whole store as the text of its file.
    static std::string Dump();
};

} // namespace engine
