/*
 * Turns the command line into `Options`, or into an exit status when there is nothing to run.
 * CLI11 writes into the bound variables while it parses; the data folder and the size go through
 * locals, which are copied over once parsing has succeeded.
 */
#include "app/Options.h"

#include "engine/frame/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Gravelhorn {

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

} // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    std::string dataFolder;
    std::pair<int, int> size;

    CLI::App app("Gravelhorn, a first-person zombie shooter.", "gravelhorn");
    app.set_version_flag("--version", fmt::format("Gravelhorn {}", engine::Application::Version()));
    app.add_option("--scene", options.scene, "The scene to start in (default: Loading)")->option_text("NAME");
    app.add_option("--data-dir", dataFolder, "Where progress and settings are kept (default: your data folder)")
        ->option_text("DIR");
    // The delimiter splits `540x960` into 540 and 960, and the range applies to each side, so
    // `50x960` is refused.
    app.add_option("--size", size, "The window's size in pixels, such as 540x960 (default: fits the screen)")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(SmallestSide, LargestSide));
    app.add_option("--seed", options.seed, "Seeds the random numbers (default: a new seed for each run)")
        ->option_text("N");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `--help` and `--version` also arrive as exceptions; `exit` prints their text and returns
        // 0 for them.
        return app.exit(error);
    }
    options.dataFolder = dataFolder;
    // Without `--size` the pair is still 0 and 0, the empty size.
    options.size = {size.first, size.second};
    return options;
}

} // namespace Gravelhorn
