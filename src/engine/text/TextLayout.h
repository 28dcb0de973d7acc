#pragma once

#include "engine/text/Font.h"

namespace engine {

struct TextStyle {
    float size = 16.0f;         ///< The em, in the units of the box.
    Vec2 align{0.0f, 1.0f};     ///< Where the text sits in the box, from (0, 0) at the bottom left to (1, 1).
    bool wrap = false;          ///< Breaks lines at spaces, and words that are wider than the box anywhere.
    float lineSpacing = 1.0f;   ///< Times the font's own.
    float letterSpacing = 0.0f; ///< In ems.
};

/// Where each letter of a text goes, y up. Capitals are centred in their line. Setting it again reuses its memory.
class TextLayout {
public:
    struct Letter {
        Font::Glyph glyph;
        Vec2 pen;               ///< On the baseline.
        std::size_t offset = 0; ///< Of its character in the text, in bytes.
        bool blank = false;
    };

    void Set(std::string_view text, Font& font, const TextStyle& style, const Rect& box);
    /// Like `Set`, with the largest size between `smallest` and the style's at which the text fits the box whole.
    void SetToFit(std::string_view text, Font& font, TextStyle style, const Rect& box, float smallest);

    const std::vector<Letter>& Letters() const { return letters; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    float FontSize() const { return fontSize; }
    /// The box around the lines.
    const Rect& Extent() const { return extent; }

    /// In a single line: the x of the gap before the character at a byte offset.
    float CaretX(std::size_t offset) const;
    /// In a single line: the byte offset of the gap nearest to `x`.
    std::size_t OffsetAt(float x) const;

private:
    struct Line {
        std::size_t end = 0; ///< One past its last letter.
        float width = 0.0f;
    };

    void BreakLines(std::string_view text, Font& font, const TextStyle& style, float width);
    void EndLine(std::size_t end, bool trimBlanks);
    void PlaceLines(const Font& font, const TextStyle& style, const Rect& box);
    float RightOf(const Letter& letter) const { return letter.pen.x + letter.glyph.advance * fontSize; }

    std::vector<Letter> letters;
    std::vector<Line> lines;
    std::size_t textLength = 0;
    float fontSize = 0.0f;
    bool splitAWord = false;
    Rect extent;
};

} // namespace engine
