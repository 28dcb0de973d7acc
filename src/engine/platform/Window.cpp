#include "engine/platform/Window.h"

#include "engine/rendering/Quality.h"
#include "engine/rendering/gl/FramePainter.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>

namespace engine {
namespace {

/// Belongs to the process rather than to a run: a window may see several worlds come and go.
Window* current = nullptr;

/// The software renderer frees and allocates large blocks in every frame. Handing them back to the system each time
/// makes it up to six times slower.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// Mesa's drivers take GL calls on a thread of their own when asked. On the software renderer that thread shades and
/// sorts the vertices that the game has handed over while the game culls and sorts the next part of the frame. Other
/// drivers ignore the setting, and one that the user has made stays.
void LetMesaTakeCallsOnItsOwnThread() {
    SDL_setenv("mesa_glthread", "true", 0);
}

/// Without a runtime folder Wayland cannot work, and its library would print a complaint of its own.
void SkipHopelessWayland() {
    if (std::string_view(SDL_GetPlatform()) == "Linux" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
}

[[noreturn]] void Fail(std::string_view problem) {
    throw WindowError(fmt::format("{} ({}).", problem, SDL_GetError()));
}

PixelSize PortraitSizeThatFits() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return Screen::DefaultSize;
    }
    const int unit = std::min(desktop.h * 9 / 10 / 16, desktop.w / 9);
    return {9 * unit, 16 * unit};
}

/// A plain window larger than the display's free area would hang over its edges, and hide what is drawn there.
PixelSize FittedToDisplay(SDL_Window* handle, PixelSize wanted) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(handle), 0), &room) != 0) {
        return wanted;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_GetWindowBordersSize(handle, &top, &left, &bottom, &right); // Leaves them at zero where it cannot tell.
    return wanted.ShrunkToFit({room.w - left - right, room.h - top - bottom});
}

Resolution ToResolution(const SDL_DisplayMode& mode) {
    constexpr int UsualRefreshRate = 60;
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate};
}

} // namespace

Window::Window(const WindowOptions& options) {
    if (current != nullptr) {
        throw WindowError("A window is open already.");
    }
    KeepFreedMemory();
    LetMesaTakeCallsOnItsOwnThread();
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
    current = this;
}

Window::~Window() {
    current = nullptr;
    Close();
}

void Window::Open(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverWasChosen) {
        SkipHopelessWayland();
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        Fail("There is no display to open a window on");
    }
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    offscreen = driver == "offscreen" || driver == "dummy";
    if (offscreen && !driverWasChosen) {
        throw WindowError("There is no display to open a window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    size = !options.size.IsEmpty() ? options.size : offscreen ? Screen::DefaultSize : PortraitSizeThatFits();
    handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = handle != nullptr ? SDL_GL_CreateContext(handle) : nullptr;
    if (context == nullptr) {
        Fail("This display offers no OpenGL ES 3");
    }
    SDL_SetWindowMinimumSize(handle, 180, 180);
    FollowSize();
    painter = std::make_unique<FramePainter>();
}

void Window::Close() {
    painter.reset();
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (handle != nullptr) {
        SDL_DestroyWindow(handle);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

void Window::Present() {
    // A frame that no later one has shown, as when nothing was drawn since.
    ShowWaitingFrame();
    if (FramePainter::FillsOnProcessor()) {
        // Handed over now, the rest of the frame is filled while the next one is laid out.
        painter->HandOver();
        frameWaiting = true;
    } else {
        Show();
    }
}

void Window::ShowWaitingFrame() {
    if (std::exchange(frameWaiting, false)) {
        Show();
    }
}

void Window::Show() {
    if (offscreen) {
        painter->Finish();
        return;
    }
    const int wanted = std::max(Quality::Current().verticalSync, 0);
    if (std::exchange(swapInterval, wanted) != wanted) {
        synced = SDL_GL_SetSwapInterval(wanted) == 0 && SDL_GL_GetSwapInterval() != 0;
    }
    SDL_GL_SwapWindow(handle);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(handle) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Resize(PixelSize newSize) {
    if (offscreen) {
        size = newSize;
    } else {
        SDL_SetWindowSize(handle, newSize.width, newSize.height);
        FollowSize();
    }
}

void Window::FollowSize() {
    if (!offscreen) {
        SDL_GL_GetDrawableSize(handle, &size.width, &size.height);
        size = {std::max(size.width, 1), std::max(size.height, 1)};
    }
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
    PixelSize points = size;
    if (!offscreen) {
        SDL_GetWindowSize(handle, &points.width, &points.height);
    }
    const Vec2 share = windowPoint / glm::max(points.ToVec2(), Vec2(1.0f));
    return Vec2(share.x, 1.0f - share.y) * size.ToVec2();
}

std::vector<Resolution> Window::Resolutions() const {
    std::vector<Resolution> found{DisplayResolution()};
    const int display = SDL_GetWindowDisplayIndex(handle);
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) {
            found.push_back(ToResolution(mode));
        }
    }
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Resolution Window::DisplayResolution() const {
    SDL_DisplayMode mode{.w = size.width, .h = size.height};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(handle), &mode);
    return ToResolution(mode);
}

void Window::SetMode(ScreenMode mode, Resolution resolution) {
    const PixelSize wanted{resolution.width, resolution.height};
    if (offscreen) {
        size = wanted.IsEmpty() ? size : wanted;
        return;
    }
    switch (mode) {
    case ScreenMode::ExclusiveFullScreen: {
        const Resolution chosen = wanted.IsEmpty() ? DisplayResolution() : resolution;
        const SDL_DisplayMode displayMode{.w = chosen.width, .h = chosen.height, .refresh_rate = chosen.refreshRate};
        SDL_SetWindowDisplayMode(handle, &displayMode);
        SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN);
        break;
    }
    case ScreenMode::FullScreenWindow: SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
    case ScreenMode::MaximizedWindow:
        SDL_SetWindowFullscreen(handle, 0);
        SDL_MaximizeWindow(handle);
        break;
    case ScreenMode::Windowed:
        SDL_SetWindowFullscreen(handle, 0);
        SDL_RestoreWindow(handle);
        if (!wanted.IsEmpty()) {
            const PixelSize fitted = FittedToDisplay(handle, wanted);
            SDL_SetWindowSize(handle, fitted.width, fitted.height);
            SDL_SetWindowPosition(handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        break;
    }
    FollowSize();
}

} // namespace engine
