#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class GlyphAtlas;

/// A typeface, from an .otf or .ttf file. Its measures are in ems.
class Font final : public Asset {
public:
    struct Glyph {
        Font* font = nullptr; ///< This one, or "Fonts/Fallback" for a character that this one lacks.
        std::uint32_t index = 0;
        float advance = 0.0f;
    };

    /// A glyph's distance from its edge, top row first: 128 on the edge, and 0 at the full spread outside it.
    struct DistanceField {
        int left = 0; ///< From the pen to the left edge, in pixels.
        int top = 0;  ///< From the baseline up to the top edge.
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> distances;
    };

    /// Throws if the bytes are not a scalable font.
    explicit Font(std::string_view bytes);
    ~Font() override;

    /// "Fonts/Bold".
    static Font& Default();

    /// The file that it was made from.
    std::string_view Bytes() const;

    /// From one baseline to the next.
    float LineHeight() const { return lineHeight; }
    float CapitalHeight() const { return capitalHeight; }
    const Glyph& GlyphFor(char32_t character);
    /// The correction to the distance between two of its glyphs.
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    /// Draws one of its glyphs with an em of `emPixels`, and distances up to `spread` pixels.
    DistanceField Draw(std::uint32_t index, int emPixels, int spread) const;
    /// The pictures of the glyphs that texts in this font have shown so far.
    GlyphAtlas& Atlas();

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unique_ptr<GlyphAtlas> atlas;
    float lineHeight = 0.0f;
    float capitalHeight = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
