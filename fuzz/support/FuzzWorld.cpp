/*
 * Keeps one asset folder and one set of options, and makes a new world from them at each Restart.
 * The constructor makes no world, so Restart must come before the first Step.
 */
#include "support/FuzzWorld.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

FuzzWorld::FuzzWorld() {
    engine::Log::SetEcho(std::getenv("GRAVELHORN_FUZZ_LOG") != nullptr);
    // A reference into the options: it names the source of the copy first and is then redirected
    // to the temporary folder, so the copy has to come before the assignment.
    fs::path& shipped = options.assetRoots.front();
    fs::copy(shipped / "Project", folder.Path() / "Project", fs::copy_options::recursive);
    shipped = folder.Path();
}

FuzzWorld::~FuzzWorld() {
    world.reset();
}

void FuzzWorld::WriteAsset(std::string_view file, std::string_view bytes) const {
    const fs::path path = folder.Path() / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

void FuzzWorld::Restart() {
    world.reset();
    world.emplace(options);
}

void FuzzWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step(1.0f / 60.0f);
    }
}
