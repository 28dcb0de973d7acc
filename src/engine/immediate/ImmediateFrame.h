#pragma once

#include "engine/immediate/ImmediateUi.h"

namespace engine {

struct ImmediateStyle {
    Color text = Color::White;
    Color background = Color::Clear;
    float padding = 0.0f; ///< Pixels between the left edge and the text.
};

/// One paragraph of a text view.
struct ImmediateLine {
    std::string_view text;
    Color color;
};

/// Declares what an `ImmediateUi` shows in this frame, from back to front:
///
///     ImmediateFrame frame(ui, *font, 15);
///     if (frame.Button({0, 0, 80, 30}, "Retry", style)) { ... }
///
/// Rectangles are pixels from the top left corner of the screen, y down. Only one frame can be open at a time. A
/// control is known from frame to frame by its name or label.
class ImmediateFrame {
public:
    /// The most bytes that a text field holds.
    static constexpr std::size_t LongestText = 1023;

    /// `fontSize` is the em in pixels. Throws `std::logic_error` if `ui` has been declared in this frame already.
    ImmediateFrame(ImmediateUi& ui, Font& font, int fontSize) : ui(ui) { ui.Begin(font, fontSize); }
    ImmediateFrame(const ImmediateFrame&) = delete;
    ImmediateFrame& operator=(const ImmediateFrame&) = delete;
    ~ImmediateFrame() { ui.End(); }

    void Panel(const Rect& rect, Color color);
    /// One line, halfway up its rectangle.
    void Label(const Rect& rect, std::string_view text, const ImmediateStyle& style);
    /// True in the frame in which a click on it ends.
    bool Button(const Rect& rect, const char* label, const ImmediateStyle& style);
    /// Edits one line. With `focused` it takes the keyboard; what is typed in the frame in which it does is dropped.
    /// When the caller changes `text`, the caret goes to its end.
    void TextField(const Rect& rect, const char* name, std::string& text, const ImmediateStyle& style, bool focused);
    /// Wrapped paragraphs that rest on the bottom edge. `scroll` is pixels from their top, and comes back clamped and
    /// moved by the wheel, a drag or the page keys.
    void TextView(const Rect& rect, const char* name, std::span<const ImmediateLine> lines, float& scroll);

    /// Keeps this frame's typed text from the fields that follow.
    void DropTypedText();

private:
    ImmediateUi& ui;
};

} // namespace engine
