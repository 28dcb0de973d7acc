/*
 * Keeps the game's screen settings and passes them to the current window, if there is one. The
 * setters check a value, store it in `state` and then apply it, so the settings hold without a
 * window too. The getters prefer a real window or display and fall back on `state` or
 * `ImaginaryDisplay`.
 */
#include "engine/platform/Screen.h"

#include "engine/Engine.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr Resolution ImaginaryDisplay{1920, 1080, 60};

struct ScreenState {
    PixelSize size = Screen::DefaultSize; ///< Counts only without a window.
    // Zero wide until `SetResolution` accepts one.
    Resolution chosen;
    ScreenMode mode = ScreenMode::Windowed;
    int targetFrameRate = 60;
};

RunLong<ScreenState> state;

void ApplyMode() {
    if (Window* window = Window::Current()) {
        // An unchosen resolution goes along as 0x0, which `Window::SetMode` takes as no wish for a
        // size.
        window->SetMode(state->mode, state->chosen);
    }
}

} // namespace

PixelSize PixelSize::ShrunkToFit(PixelSize room) const {
    if (IsEmpty() || room.IsEmpty() || (width <= room.width && height <= room.height)) {
        return *this;
    }
    // The tighter side decides: 1080x1920 in a room of 1000x960 scales by 0.5, to 540x960. The
    // minimum of 1 below keeps a very thin shape from rounding down to an empty size.
    const double scale = std::min(static_cast<double>(room.width) / width, static_cast<double>(room.height) / height);
    return {std::max(static_cast<int>(width * scale), 1), std::max(static_cast<int>(height * scale), 1)};
}

PixelSize Screen::Pixels() {
    const Window* window = Window::Current();
    return window != nullptr ? window->Size() : state->size;
}

void Screen::SetSize(int width, int height) {
    const PixelSize size{width, height};
    if (size.IsEmpty()) {
        Log::Warning("The screen cannot be {}x{} pixels.", width, height);
        return;
    }
    state->size = size;
    if (Window* window = Window::Current()) {
        window->Resize(size);
    }
}

std::vector<Resolution> Screen::Resolutions() {
    if (const Window* window = Window::Current(); window != nullptr && !window->IsOffscreen()) {
        return window->Resolutions();
    }
    // Kept in ascending order by hand, as the window's own list is sorted.
    return {{1024, 768, 60}, {1280, 720, 60}, {1280, 720, 120}, {1600, 900, 60}, ImaginaryDisplay};
}

Resolution Screen::CurrentResolution() {
    if (state->chosen.width > 0) {
        return state->chosen;
    }
    const Window* window = Window::Current();
    return window != nullptr && !window->IsOffscreen() ? window->DisplayResolution() : ImaginaryDisplay;
}

void Screen::SetResolution(Resolution resolution) {
    constexpr int LongestSide = 8192;
    if (std::min(resolution.width, resolution.height) <= 0 ||
        std::max(resolution.width, resolution.height) > LongestSide) {
        Log::Warning("The resolution cannot be {}x{}.", resolution.width, resolution.height);
        return;
    }
    if (resolution.refreshRate <= 0) {
        // This must come before `chosen` is overwritten, since it reads the earlier choice: after
        // 1920x1080 at 120, asking for 1280x720 at 0 gives 120.
        resolution.refreshRate = CurrentResolution().refreshRate;
    }
    state->chosen = resolution;
    state->size = {resolution.width, resolution.height};
    ApplyMode();
}

ScreenMode Screen::Mode() {
    return state->mode;
}

void Screen::SetMode(ScreenMode mode) {
    // Setting the same mode again does not touch the window.
    if (std::exchange(state->mode, mode) != mode) {
        ApplyMode();
    }
}

void Screen::SetFullScreen(bool fullScreen) {
    // Exclusive full screen already counts as full screen, so asking for it does not change the
    // mode.
    if (fullScreen != IsFullScreen()) {
        SetMode(fullScreen ? ScreenMode::FullScreenWindow : ScreenMode::Windowed);
    }
}

int Screen::TargetFrameRate() {
    return state->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are stored as they are; the main loop interprets them.
    state->targetFrameRate = framesPerSecond;
}

} // namespace engine
