/*
 * Takes the program from its command line to its exit status. `main` parses the arguments and
 * returns at once if parsing has already settled the outcome. Otherwise `Play` registers the
 * types, opens the window, builds the world, loads the first scene and runs the main loop. A
 * `std::exception` thrown on the way is printed in `main` and becomes a failure status.
 */
#include "app/Options.h"
#include "engine/audio/Sound.h"
#include "engine/frame/World.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/UserFolder.h"
#include "engine/platform/Window.h"
#include "game/GameTypes.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace Gravelhorn {

using namespace engine;

namespace {

std::filesystem::path PrepareDataFolder(const Options& options) {
    if (options.dataFolder.empty()) {
        std::filesystem::path folder = UserDataFolder("Gravelhorn");
        if (folder.empty()) {
            Log::Warning("There is no folder for your data, so progress will be lost. Name one with --data-dir.");
        }
        return folder;
    }
    std::error_code error;
    // A folder that already exists is no error here, so the same one can be named on each run.
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("Cannot keep data in {}: {}", options.dataFolder.string(), error.message()));
    }
    return options.dataFolder;
}

void Play(const Options& options) {
    Scripts::RegisterGameTypes();
    Window window({.size = options.size});
    // A given seed is used as it is, 0 included. The world is declared after the window and so is
    // destroyed before it.
    World world({.dataFolder = PrepareDataFolder(options), .seed = options.seed.value_or(std::random_device()())});
    Sound::OpenDevice();
    Scenes::Load(options.scene);
    RunMainLoop(window, world);
}

} // namespace

} // namespace Gravelhorn

int main(int argc, char** argv) {
    try {
        const auto parsed = Gravelhorn::ParseOptions(argc, argv);
        if (const int* status = std::get_if<int>(&parsed)) {
            return *status;
        }
        Gravelhorn::Play(std::get<Gravelhorn::Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gravelhorn: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
