/*
 * Answers questions about this frame's devices out of one shared InputHub service. Input and
 * Cursor keep no state of their own: the getters read the hub, while RequestTextEntry and the
 * cursor setters leave a wish in it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputHub.h"

namespace engine {

float Input::Value(InputControl control) {
    return Service<InputHub>().StateOf(control).Value();
}

bool Input::IsDown(InputControl control) {
    return Service<InputHub>().StateOf(control).IsDown();
}

bool Input::WentDown(InputControl control) {
    return Service<InputHub>().StateOf(control).wentDown;
}

bool Input::WentUp(InputControl control) {
    return Service<InputHub>().StateOf(control).wentUp;
}

bool Input::WentDownOrRepeated(Key key) {
    return WentDown(key) || Service<InputHub>().StateOf(key).repeated;
}

std::span<const PointerInput> Input::Pointers() {
    return Service<InputHub>().pointers;
}

const std::string& Input::TypedText() {
    return Service<InputHub>().typedText;
}

void Input::RequestTextEntry() {
    Service<InputHub>().textEntryFrame = Time::FrameCount();
}

bool Input::IsTextEntryRequested() {
    const std::optional<std::int64_t> frame = Service<InputHub>().textEntryFrame;
    // A request made in frame 10 still holds in frame 11 and lapses in frame 12, so a caller that
    // asks before the text field has renewed its request sees no gap. Without any request yet, the
    // answer is false.
    return frame && Time::FrameCount() - *frame <= 1;
}

CursorMode Cursor::Mode() {
    return Service<InputHub>().cursorMode;
}

void Cursor::SetMode(CursorMode mode) {
    Service<InputHub>().cursorMode = mode;
}

bool Cursor::IsVisible() {
    return Service<InputHub>().cursorVisible;
}

void Cursor::SetVisible(bool visible) {
    Service<InputHub>().cursorVisible = visible;
}

} // namespace engine
