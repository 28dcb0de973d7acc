/*
 * Turns SDL events into `InputFeed` calls and carries the game's cursor, text entry and link
 * wishes back to SDL. `Pump` applies the cursor and text entry wishes first, then drains the queue
 * through `Handle`, which sorts events by type and leaves the rest to `gamepads`. The `foreground`
 * flag ties the parts together: focus events set it, mouse motion and the wheel are dropped
 * without it, and losing it releases all input and frees the cursor.
 */
#include "engine/platform/EventPump.h"

#include "engine/base/Log.h"
#include "engine/frame/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Window.h"
#include "engine/services/Links.h"

#include <algorithm>

namespace engine {

namespace {

/// Keys that follow one another both here and among the scancodes.
struct KeyRun {
    SDL_Scancode firstCode;
    Key firstKey;
    int length = 1;
};

// SDL's scancodes place 0 after 9, on the main row and on the numpad, so each 0 needs an entry of
// its own. A run longer than 1 holds only while both enumerations keep the same order.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_KP_1, Key::Numpad1, 9},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
};

constexpr std::pair<Uint8, Mouse> MouseButtons[] = {
    {SDL_BUTTON_LEFT, Mouse::LeftButton},     {SDL_BUTTON_RIGHT, Mouse::RightButton},
    {SDL_BUTTON_MIDDLE, Mouse::MiddleButton}, {SDL_BUTTON_X1, Mouse::BackButton},
    {SDL_BUTTON_X2, Mouse::ForwardButton},
};

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const KeyRun& run : KeyRuns) {
        // D lies 3 past `SDL_SCANCODE_A`, within that run's 26, and so becomes `Key::A` + 3. A key
        // outside the runs feeds nothing.
        const int offset = event.keysym.scancode - run.firstCode;
        if (offset >= 0 && offset < run.length) {
            const auto key = static_cast<Key>(static_cast<int>(run.firstKey) + offset);
            InputFeed::Set(key, event.state == SDL_PRESSED ? 1.0f : 0.0f);
        }
    }
}

// Where the keyboard is hardware, text entry stays on, so that nothing typed is lost while a field takes the focus.
void FollowTextEntry() {
    // Where there is a screen keyboard, starting text input can raise it, so there it waits for a
    // request.
    const bool wanted = Input::IsTextEntryRequested() || SDL_HasScreenKeyboardSupport() == SDL_FALSE;
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (wanted && !active) {
        SDL_StartTextInput();
    } else if (active && !wanted) {
        SDL_StopTextInput();
    }
}

} // namespace

EventPump::EventPump(Window& window) : window(window) {
    // The mouse and the fingers each arrive as themselves; an imitation of one by the other would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Haptics::Device = Ref<RumbleDevice>(gamepads);
    Links::OnOpen.Add(this, &EventPump::OpenLink);
}

void EventPump::Pump() {
    // A focus change met in the loop below reaches the cursor at the next `Pump`.
    FollowCursor();
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
}

void EventPump::Wait(float seconds) {
    // With a null event SDL leaves what arrived in the queue, for the next `Pump` to handle. The
    // time is cut to whole milliseconds, so 0.25 waits up to 250.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0f));
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Application::RequestQuit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
    case SDL_MOUSEMOTION: HandleMouseMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEWHEEL:
        if (foreground) {
            InputFeed::Set(Mouse::Scroll, event.wheel.preciseY);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    default: gamepads.Handle(event); break;
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        SetForeground(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        SetForeground(false);
    }
}

// No frames run in the background, so movement fed there would pile up and throw the camera on returning.
void EventPump::HandleMouseMotion(const SDL_MouseMotionEvent& event) const {
    if (foreground) {
        InputFeed::MoveMouse(window.ToScreenPoint({event.x, event.y}));
        InputFeed::Set(Mouse::DeltaX, static_cast<float>(event.xrel));
        // SDL counts y downwards and the feed upwards: a move 5 down arrives as 5 and is fed as
        // -5.
        InputFeed::Set(Mouse::DeltaY, static_cast<float>(-event.yrel));
    }
}

void EventPump::HandleMouseButton(const SDL_MouseButtonEvent& event) const {
    // The pointer moves first, so that the press counts at the place of the click even if no
    // motion event came before it.
    InputFeed::MoveMouse(window.ToScreenPoint({event.x, event.y}));
    for (const auto& [button, control] : MouseButtons) {
        if (button == event.button) {
            InputFeed::Set(control, event.state == SDL_PRESSED ? 1.0f : 0.0f);
        }
    }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but its positions are not places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // A finger's number is its index in `fingers`, and an empty entry is a number free for reuse.
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    if (slot == fingers.end()) {
        // Only a touch down may claim a number. A finger still held when `SetForeground` cleared
        // the list goes on sending motion and up events, which end here.
        if (event.type != SDL_FINGERDOWN) {
            return;
        }
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        // The lowest free number is taken before the list grows: with 0 and 1 down, lifting 0
        // gives the next finger 0 again. `emplace` may move the storage, so its returned iterator
        // replaces the old one.
        slot = slot != fingers.end() ? slot : fingers.emplace(slot);
        *slot = event.fingerId;
    }

    const int finger = static_cast<int>(slot - fingers.begin());
    // SDL gives touches as shares of the window from the top left. In a window 960 high, y = 0.25
    // becomes 720 from the bottom.
    const Vec2 position = Vec2(event.x, 1.0f - event.y) * window.Size().ToVec2();
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::TouchDown(finger, position);
        return;
    }
    // An up event also moves the finger, so that the touch ends where it was lifted.
    InputFeed::TouchMove(finger, position);
    if (event.type == SDL_FINGERUP) {
        InputFeed::TouchUp(finger);
        // Emptied rather than erased, since erasing would renumber the fingers after it.
        slot->reset();
    }
}

void EventPump::SetForeground(bool value) {
    foreground = value;
    if (!foreground) {
        // Releases that happen while another window has the focus may not arrive here, and a held
        // key would stay down.
        InputFeed::ReleaseAll();
        fingers.clear();
    }
}

void EventPump::FollowCursor() {
    // In the background the cursor is free and visible whatever the game asks, so that the user
    // can work elsewhere.
    const CursorMode mode = foreground ? Cursor::Mode() : CursorMode::Free;
    // `exchange` stores the new mode and gives the old one, so SDL is called only on a change. The
    // starting values in the class must therefore match SDL's own: free and visible.
    if (std::exchange(cursorMode, mode) != mode) {
        SDL_SetRelativeMouseMode(mode == CursorMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(window.Handle(), mode == CursorMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
    const bool visible = Cursor::IsVisible() || !foreground;
    if (std::exchange(cursorVisible, visible) != visible) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void EventPump::OpenLink(const std::string& url) {
    // A failure is only logged; the game is not told.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
    }
}

} // namespace engine
