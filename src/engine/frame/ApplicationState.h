#pragma once

#include <filesystem>

namespace engine {

/// The state behind `Application`, which the world keeps.
struct ApplicationState {
    std::filesystem::path dataFolder;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
};

} // namespace engine
