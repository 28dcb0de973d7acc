#pragma once

#include "engine/platform/Screen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Gravelhorn {

/// What the command line can choose.
struct Options {
    std::string scene = "Loading";
    std::filesystem::path dataFolder;  ///< Empty for the user's own.
    engine::PixelSize size;            ///< Empty for a window that fits the screen.
    std::optional<std::uint32_t> seed; ///< Without one, every run differs.
};

/// The options; or the exit status, after printing the help, the version or what was wrong.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace Gravelhorn
