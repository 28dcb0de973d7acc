#pragma once

#include "engine/types/Codec.h"

#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Vec2 ToVec2() const { return {width, height}; }
    /// This size, or if it is larger than `room` the largest of the same proportions that fits.
    PixelSize ShrunkToFit(PixelSize room) const;
    bool operator==(const PixelSize&) const = default;
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0; ///< In hertz. `Screen::SetResolution` takes 0 as the current resolution's rate.

    auto operator<=>(const Resolution&) const = default;
};

enum class ScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };
inline EnumNames NamesOf(ScreenMode) {
    return "ExclusiveFullScreen FullScreenWindow MaximizedWindow Windowed";
}

/// What the game draws on. Screen points are pixels from the bottom left corner. Without a window it stands for an
/// imaginary 1920x1080 display, so that layout, rays and settings work the same.
class Screen {
public:
    static constexpr PixelSize DefaultSize{540, 960};

    static PixelSize Pixels();
    static int Width() { return Pixels().width; }
    static int Height() { return Pixels().height; }
    static Vec2 Size() { return Pixels().ToVec2(); }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }
    /// Resizes the window, if there is one. An empty size is refused with a warning.
    static void SetSize(int width, int height);

    /// What the display supports, smallest first.
    static std::vector<Resolution> Resolutions();
    /// The one last chosen, or else the display's own.
    static Resolution CurrentResolution();
    /// Sizes a plain window (shrunk, in proportion, to what the display has room for), switches the display in
    /// exclusive full screen, and sets how finely the scene is drawn in a full-screen or maximized window.
    static void SetResolution(Resolution resolution);

    /// `Windowed` by default.
    static ScreenMode Mode();
    static void SetMode(ScreenMode mode);
    static bool IsFullScreen() { return Mode() <= ScreenMode::FullScreenWindow; }
    /// Goes to `FullScreenWindow` or `Windowed`, unless the mode is of the wanted kind already.
    static void SetFullScreen(bool fullScreen);

    /// The frames per second that the main loop keeps to; vertical sync may hold it lower. 60 by default; 0 or less
    /// leaves it to the display's rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace engine
