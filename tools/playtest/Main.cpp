// Plays the shipped game through injected touches, without a window. The last line of its output is one JSON object.

#include "engine/storage/Files.h"
#include "game/GameTypes.h"
#include "playtest/Playthrough.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    playtest::PlaythroughOptions options;
    // The parser fills this pair, which is copied back into the options after parsing.
    std::array size{options.size.width, options.size.height};
    bool verbose = false;

    CLI::App app("Plays Gravelhorn from a fresh start, as fast as it can. It stops and fails at an error or a stall.");
    app.add_option("--levels", options.levels, "Stop after this many wins (5 if no limit is given)");
    app.add_option("--minutes", options.minutes, "Stop after this many game minutes");
    app.add_option("--seed", options.seed, "Seeds the game's random numbers, and the monkey's")->capture_default_str();
    app.add_option(
           "--style", options.style,
           "skilled steers, throws grenades and buys; idle only presses what leads on; monkey touches at random")
        ->check(CLI::IsMember({"skilled", "idle", "monkey"}))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept; a temporary folder by default");
    app.add_option("--screenshots", options.screenshotFolder,
                   "Save each new panel and some moments of each level here");
    // The delimiter splits 540x960 into two numbers, and the range applies to each of them.
    app.add_option("--size", size, "The screen's size; 540x960")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
    app.add_option("--fps", options.framesPerSecond, "Frames in each second of game time")
        ->check(CLI::Range(5, 1000))
        ->capture_default_str();
    app.add_option("--hitch", options.hitch, "Have one frame of each level take this many seconds");
    app.add_flag("--sound", options.sound, "Make and start the sounds as for a device, on an output that nobody hears");
    app.add_option("--expect-error", options.expectedError,
                   "Take a logged error with this text as no fault, and fail if none is logged");
    app.add_flag("--verbose", verbose, "Show the game's log");
    // Returns from main on a bad argument or a request for help, so no JSON is printed then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Made even when a data folder is given, and declared ahead of the run because the run may
        // keep its progress there until it ends.
        const engine::TemporaryFolder scratch;
        options.size = {size[0], size[1]};
        // With neither limit above zero the run stops after 5 wins. Given only --minutes 10,
        // `levels` stays as it is and adds no limit of 5.
        options.levels = options.levels > 0 || options.minutes > 0.0 ? options.levels : 5;
        options.dataFolder = options.dataFolder.empty() ? scratch.Path() : options.dataFolder;
        engine::Log::SetEcho(verbose);
        Gravelhorn::Scripts::RegisterGameTypes();

        const playtest::Report report = playtest::Playthrough(options).Run();
        // A failed run prints its report as well; the exit code tells the two apart.
        fmt::print("{}\n", report.ToJson());
        return report.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Goes to stderr, so an exception never puts a line that is not JSON at the end of the
        // normal output.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
