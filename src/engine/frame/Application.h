#pragma once

#include "engine/events/Event.h"

#include <filesystem>
#include <string_view>

namespace engine {

/// What game code may know of, and ask of, the running program.
class Application {
public:
    /// Raised with true on going to the background and false on coming back.
    static inline StaticEvent<bool> OnPauseChanged;

    static std::string_view Version();
    /// The folder for this user's progress and settings; empty when the run keeps nothing.
    static const std::filesystem::path& DataFolder();
    /// The folder that holds the program.
    static std::filesystem::path InstallFolder();

    /// Asks the main loop to end after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// True from the first quit hook on.
    static bool IsQuitting();
};

} // namespace engine
