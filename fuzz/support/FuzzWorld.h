#pragma once

#include "engine/frame/World.h"
#include "engine/storage/Files.h"

#include <optional>
#include <string_view>

/// A world without a window for one input at a time, so that no input leaves anything behind for the next. Of the
/// shipped assets it sees the project's own settings and the fonts, as the tests do: a world that saw them all would
/// read every file at its start. It keeps no data folder, and so writes nothing that lasts.
class FuzzWorld {
public:
    /// Echoes the log only if GRAVELHORN_FUZZ_LOG is set: faulty input is meant to end in logged errors, and printing
    /// them would slow the fuzzer.
    FuzzWorld();
    ~FuzzWorld();
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    /// Puts a file into the world's own asset folder, such as "Scenes/Fuzzed.json". The next world sees it.
    void WriteAsset(std::string_view file, std::string_view bytes) const;
    /// Ends the world there is, if any, and begins another.
    void Restart();
    /// Runs whole frames of 1/60 s.
    void Step(int frames = 1);

private:
    engine::TemporaryFolder folder;
    engine::WorldOptions options;
    std::optional<engine::World> world;
};

/// The bytes of a fuzzer's input.
inline std::string_view TextOf(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
