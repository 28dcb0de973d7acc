/*
 * Turns a UTF-8 string into positioned letters and lines, and maps between byte offsets and x
 * positions for a caret. Each layout runs in two passes: the first breaks lines with pens relative
 * to their line's start, and the second shifts every pen into the box. Fitting repeats the whole
 * layout at different sizes. The queries read what the last layout left behind, so they depend on
 * it having run.
 */
#include "engine/text/TextLayout.h"

#include "engine/math/Rects.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps rounding from breaking a line in a box that was made to measure.
constexpr float Slack = 0.01f;

} // namespace

void TextLayout::Set(std::string_view text, Font& font, const TextStyle& style, const Rect& box) {
    textLength = text.size();
    fontSize = std::max(style.size, 0.0f);
    // The font size must be set before this, as letters are measured with it while lines are
    // broken.
    BreakLines(text, font, style, style.wrap ? box.width + Slack : Infinity);
    PlaceLines(font, style, box);
}

void TextLayout::SetToFit(std::string_view text, Font& font, TextStyle style, const Rect& box, float smallest) {
    const auto fitsAt = [&](float size) {
        style.size = size;
        Set(text, font, style, box);
        // A split word counts as not fitting, even if the resulting lines would all lie within the
        // box.
        return !splitAWord && extent.width <= box.width + Slack && extent.height <= box.height + Slack;
    };
    float tooLarge = style.size;
    if (fitsAt(tooLarge) || tooLarge <= smallest) {
        return;
    }
    // Eight halvings narrow the range to 1/256 of its width: between 10 and 42 the result is
    // within 0.125 of the limit.
    float best = smallest;
    for (int halving = 0; halving < 8; ++halving) {
        const float middle = (best + tooLarge) * 0.5f;
        (fitsAt(middle) ? best : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the best one is laid out again. If nothing
    // fitted, this is `smallest`, and the text overflows.
    fitsAt(best);
}

void TextLayout::BreakLines(std::string_view text, Font& font, const TextStyle& style, float width) {
    letters.clear();
    lines.clear();
    splitAWord = false;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float x = 0.0f;
    for (std::size_t next = 0; next < text.size();) {
        // Decoding advances `next`, so the letter's own offset is saved first.
        const std::size_t offset = next;
        const char32_t character = Utf8::Decode(text, next);
        if (character == '\n') {
            EndLine(letters.size(), style.wrap);
            lineStart = wordStart = letters.size();
            x = 0.0f;
            continue;
        }
        const bool blank = character <= ' ';
        const Font::Glyph& glyph = font.GlyphFor(blank ? ' ' : character);
        // Glyph indices mean something only within their own font, so a pair from two fonts gets
        // no kerning.
        if (letters.size() > lineStart && letters.back().glyph.font == glyph.font) {
            x += glyph.font->Kerning(letters.back().glyph.index, glyph.index) * fontSize;
        }
        letters.push_back({glyph, {x, 0.0f}, offset, blank});
        x += (glyph.advance + style.letterSpacing) * fontSize;
        // A blank never causes a break itself; it may hang over the edge, and the next word moves
        // down instead.
        if (blank) {
            wordStart = letters.size();
        } else if (RightOf(letters.back()) > width && letters.size() - 1 > lineStart) {
            // The word began the line, so it is cut before its last letter. At least one letter
            // stays behind, which keeps lines from being empty in a very narrow box.
            if (wordStart == lineStart) {
                splitAWord = true;
                wordStart = letters.size() - 1;
            }
            EndLine(wordStart, true);
            lineStart = wordStart;
            // The carried letters start again at zero: if their word began at 80 and `x` is 110,
            // `x` becomes 30.
            const float shift = letters[lineStart].pen.x;
            for (std::size_t i = lineStart; i < letters.size(); ++i) {
                letters[i].pen.x -= shift;
            }
            x -= shift;
        }
    }
    EndLine(letters.size(), style.wrap);
}

void TextLayout::EndLine(std::size_t end, bool trimBlanks) {
    // Trimmed blanks stay in the letters and before `end`, so they still get a position; only the
    // width leaves them out.
    const std::size_t start = lines.empty() ? 0 : lines.back().end;
    std::size_t last = end;
    while (trimBlanks && last > start && letters[last - 1].blank) {
        --last;
    }
    lines.push_back({end, last > start ? RightOf(letters[last - 1]) : 0.0f});
}

void TextLayout::PlaceLines(const Font& font, const TextStyle& style, const Rect& box) {
    const float lineHeight = font.LineHeight() * fontSize;
    const float step = lineHeight * style.lineSpacing;
    // There is at least one line even for an empty text, so the maximum exists and the count less
    // one cannot wrap around.
    const Vec2 size(std::ranges::max(lines, {}, &Line::width).width,
                    lineHeight + step * static_cast<float>(lines.size() - 1));
    extent = RectAt(box.Min() + (box.Size() - size) * style.align, size);

    // With a line height of 20 and capitals of 10, the baseline lies 15 below the top, leaving 5
    // above and below the capitals.
    float baseline = extent.Max().y - (lineHeight + font.CapitalHeight() * fontSize) * 0.5f;
    std::size_t i = 0;
    for (const Line& line : lines) {
        const Vec2 start(box.x + (box.width - line.width) * style.align.x, baseline);
        for (; i < line.end; ++i) {
            letters[i].pen += start;
        }
        baseline -= step;
    }
}

float TextLayout::CaretX(std::size_t offset) const {
    // Offsets ascend with the letters, which the binary search relies on.
    const auto after = std::ranges::lower_bound(letters, offset, {}, &Letter::offset);
    return after == letters.end() ? extent.Max().x : after->pen.x;
}

std::size_t TextLayout::OffsetAt(float x) const {
    // The middle of a letter decides: one from 10 to 18 yields its own offset for x below 14, and
    // otherwise the search moves on.
    const auto after = std::ranges::find_if(
        letters, [&](const Letter& letter) { return x < (letter.pen.x + RightOf(letter)) * 0.5f; });
    return after == letters.end() ? textLength : after->offset;
}

} // namespace engine
