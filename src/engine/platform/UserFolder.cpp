/*
 * Asks SDL for the folder, frees SDL's string, and turns a null answer into an empty path.
 */
#include "engine/platform/UserFolder.h"

#include <SDL.h>

#include <memory>

namespace engine {

std::filesystem::path UserDataFolder(const char* program) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", program), &SDL_free);
    return folder ? folder.get() : "";
}

} // namespace engine
