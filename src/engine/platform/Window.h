#pragma once

#include "engine/platform/Screen.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

class FramePainter;

/// There is no display, or it offers no OpenGL ES 3. The message is one line, fit for the player.
class WindowError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Gravelhorn";
    /// Left empty: the tallest 9:16 window that fits the desktop with a tenth of its height to spare, or 540x960 when
    /// offscreen.
    PixelSize size;
    bool offscreen = false; ///< Needs no display and shows nothing; for tests, tools and screenshots.
};

/// The one window, with its OpenGL ES 3 context. While it exists and is not minimized, each step of a world draws a
/// frame into it; `Screen` follows its size. It may be opened before or after the world, and may outlive it.
class Window {
public:
    /// Starts SDL's video and events. Throws `WindowError`.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null in a run without a window.
    static Window* Current();

    /// Shows the frame that the last step drew, waiting for vertical sync if `Quality` asks for it. On a renderer
    /// that fills pixels on the processor, showing a frame waits until it is filled, so the frame waits instead until
    /// the next one has been laid out and is about to be sent: the game's next step overlaps the filling.
    void Present();
    /// Shows the frame that `Present` left waiting, if there is one.
    void ShowWaitingFrame();
    /// Whether the last frame shown was paced by the display.
    bool IsSynced() const { return synced; }
    bool IsMinimized() const;
    bool IsOffscreen() const { return offscreen; }

    /// In pixels. A resize by the player shows here from the next `FollowSize` on.
    PixelSize Size() const { return size; }
    /// Takes note of a resize by the player. Each step does so in its input phase, after any physics steps, so that
    /// updating, layout and drawing see one size.
    void FollowSize();
    void Resize(PixelSize size);
    /// Turns a position in a mouse event (y down, in desktop points) into screen pixels (y up).
    Vec2 ToScreenPoint(Vec2 windowPoint) const;

    /// The display's modes, smallest first.
    std::vector<Resolution> Resolutions() const;
    Resolution DisplayResolution() const;
    /// An empty `resolution` keeps the window's size, or the desktop's mode.
    void SetMode(ScreenMode mode, Resolution resolution);

    SDL_Window* Handle() const { return handle; }
    FramePainter& Painter() const { return *painter; }

private:
    void Open(const WindowOptions& options);
    void Close();
    void Show();

    SDL_Window* handle = nullptr;
    void* context = nullptr;
    std::unique_ptr<FramePainter> painter;
    PixelSize size;
    int swapInterval = -1;
    bool offscreen = false;
    bool synced = false;
    bool frameWaiting = false;
};

} // namespace engine
