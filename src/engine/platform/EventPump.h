#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Gamepads.h"

namespace engine {

class Window;

/// Carries the system's events into `InputFeed`, and the game's wishes for the cursor, text entry, rumble and links
/// back out. It needs a world. Private to this folder.
class EventPump final : public Object {
public:
    explicit EventPump(Window& window);

    /// Handles every event that is waiting.
    void Pump();
    /// Sleeps until there is an event, but no longer than `seconds`.
    static void Wait(float seconds);

    /// False from losing the focus until regaining it. A window that was never given the focus counts as having it,
    /// or nothing would run on a desktop that gives none.
    bool IsInForeground() const { return foreground; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event) const;
    void HandleMouseButton(const SDL_MouseButtonEvent& event) const;
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void SetForeground(bool value);
    void FollowCursor();
    void OpenLink(const std::string& url);

    Window& window;
    Gamepads gamepads;
    std::vector<std::optional<SDL_FingerID>> fingers; ///< The system's name for each of our finger numbers in use.
    CursorMode cursorMode = CursorMode::Free;
    bool cursorVisible = true;
    bool foreground = true;
};

} // namespace engine
