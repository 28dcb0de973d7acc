/*
 * Lays out and paints the console from the top of the screen, and slides it in and out. The window
 * rectangle is the shared state: MeasureScreen sets its width, Resize and CrossfadeAnimation set
 * its top edge and height, and Draw places the buttons, log and command row by it. BuildStyles has
 * to run before a frame is drawn, because the frame needs its font.
 */
#include "core/console/Console.h"
#include "engine/math/Rects.h"
#include "engine/platform/Screen.h"

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

using namespace engine;

namespace {

constexpr float Padding = 4.0f;
constexpr float ShortestCrossfade = 0.01f;

// In ems.
constexpr float RowHeight = 1.6f;
constexpr Vec2 SwitchButtonSize{3.5f, 2.0f};

} // namespace

void Console::BuildStyles() {
    if (!consoleFont) {
        consoleFont = Assets::Load<Font>("Fonts/Mono");
    }
    const Color field{windowColor.r - inputContrast, windowColor.g - inputContrast, windowColor.b - inputContrast,
                      inputAlpha};
    styles = {consoleFont, fontSize, {foregroundColor, windowColor, Padding}, {inputColor, field, Padding}};
}

void Console::MeasureScreen() {
    screenResolution = Screen::Size();
    window.width = screenResolution.x;
    if (autoResizeFont && fontSizeRatio > 0) {
        // A 1920 by 1080 screen with a ratio of 39 gives 1080 / 39 = 27 pixels, cut to a whole
        // number.
        fontSize = std::min(Screen::Width(), Screen::Height()) / fontSizeRatio;
    }
}

void Console::Resize(float height) {
    // A jump has to stop a running slide first, or that slide would go on moving the window
    // afterwards.
    if (!crossfade || !coroutineObject.Start(&Console::CrossfadeAnimation, height, /*force*/ true)) {
        coroutineObject.Stop();
        window.y = 0.0f;
        window.height = height;
    }
}

Routine Console::CrossfadeAnimation(float height) {
    const float speed = 1.0f / std::max(crossfadeDuration, ShortestCrossfade);
    // Closing keeps the old height and moves the window up by it. The height drops to 0 only after
    // the loop, so until then IsClosed is false and Draw goes on painting.
    const float restingY = height > 0.0f ? 0.0f : -window.height;
    if (height > 0.0f) {
        // Growing from 125 to 378 starts at y = -253, which leaves the lower edge at 125, where it
        // was.
        window.y = -std::abs(window.height - height);
        window.height = height;
    }
    for (float time = 0.0f; time < 1.0f;) {
        // Unscaled, because an open console can hold the time scale at 0. A duration of 0.25 makes
        // the speed 4, so a frame of 0.05 seconds adds 0.2.
        time += Time::UnscaledDelta() * speed;
        window.y = Lerp(window.y, restingY, crossfadeCurve.Evaluate(time));
        co_yield NextFrame{};
    }
    window.height = height;
}

void Console::Draw() {
    if (screenResolution != Screen::Size()) {
        MeasureScreen();
        styles.fontSize = autoResizeFont ? fontSize : styles.fontSize;
    }
    if (IsClosed() && !showGUIButtons) {
        return;
    }
    ImmediateFrame frame(ui, *styles.font, styles.fontSize);
    if (showGUIButtons) {
        DrawGUIButtons(frame);
    }
    if (IsClosed()) {
        return;
    }
    const Rect inside = Grown(window, -Padding);
    const float rowHeight = std::round(static_cast<float>(styles.fontSize) * RowHeight);
    frame.Panel(window, styles.window.background);
    DrawLogs(frame, {inside.x, inside.y, inside.width, inside.height - rowHeight});
    DrawCommandRow(frame, {inside.x, inside.Max().y - rowHeight, inside.width, rowHeight});
}

void Console::DrawGUIButtons(ImmediateFrame& frame) {
    const Vec2 size = SwitchButtonSize * static_cast<float>(fontSize);
    const float left = rightAlignButtons ? window.width - 2.0f * size.x : 0.0f;
    if (frame.Button(RectAt({left, window.height}, size), "Small", styles.window)) {
        ToggleState(State::OpenSmall);
    } else if (frame.Button(RectAt({left + size.x, window.height}, size), "Full", styles.window)) {
        ToggleState(State::OpenFull);
    }
}

void Console::DrawLogs(ImmediateFrame& frame, const Rect& area) {
    // The flag is cleared before the log is copied, so a request that arrives in between stays for
    // the next frame. Clearing it afterwards could lose that request.
    if (scrollToNewest.exchange(false)) {
        scrollPosition = Infinity;
    }
    Buffer().Refresh(shownLog);
    shownLines.clear();
    for (const ConsoleLog::LogItem& item : shownLog.Logs) {
        shownLines.push_back({item.message, ColorOf(item.type)});
    }
    frame.TextView(area, "log", shownLines, scrollPosition);
}

void Console::DrawCommandRow(ImmediateFrame& frame, Rect row) {
    if (!inputCaret.empty()) {
        const auto width = static_cast<float>(fontSize);
        frame.Label({row.x, row.y, width, row.height}, inputCaret, styles.input);
        row.x += width;
        row.width -= width;
    }
    const bool isOpen = state != State::Close;
    if (showGUIButtons) {
        const float width = std::floor(window.width / 10.0f);
        // Narrowing the row first makes its right edge the button's left one: x = 31 and width
        // 1885 less 192 end at 1724, where the button starts.
        row.width -= width;
        if (frame.Button({row.Max().x, row.y, width, row.height}, "| run", styles.input) && isOpen) {
            pendingEdits.push_back(&Console::EnterCommand);
        }
    }
    // The keys that open the console have characters of their own.
    if (!isOpen || openFullInput.WasPressedThisFrame() || openSmallInput.WasPressedThisFrame() ||
        openSmallInput.IsPressed()) {
        frame.DropTypedText();
    }
    frame.TextField(row, "command_text_field", command, styles.input, isOpen);
}

Color Console::ColorOf(ConsoleLog::LogType type) const {
    switch (type) {
    case ConsoleLog::LogType::Warning: return warningColor;
    case ConsoleLog::LogType::Message: return foregroundColor;
    case ConsoleLog::LogType::Input: return inputColor;
    case ConsoleLog::LogType::ShellMessage: return shellColor;
    // Error, Assert and Exception share this colour.
    default: return errorColor;
    }
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
