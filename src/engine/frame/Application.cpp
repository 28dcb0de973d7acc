/*
 * Gives game code static access to the ApplicationState service, along with the version and the
 * install folder; asking to quit only sets a flag there.
 */
#include "engine/frame/Application.h"

#include "engine/frame/ApplicationState.h"

#include <SDL_filesystem.h>

namespace engine {

std::string_view Application::Version() {
    return GRAVELHORN_VERSION;
}

const std::filesystem::path& Application::DataFolder() {
    return Service<ApplicationState>().dataFolder;
}

std::filesystem::path Application::InstallFolder() {
    // SDL allocates this string, so SDL_free must release it; a null result falls back to the
    // working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
    return folder ? std::filesystem::path(folder.get()) : std::filesystem::current_path();
}

void Application::RequestQuit() {
    Service<ApplicationState>().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return Service<ApplicationState>().quitRequested;
}

bool Application::IsQuitting() {
    return Service<ApplicationState>().quitting;
}

} // namespace engine
