#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

/// A typeface, from an .otf or .ttf file. Its measures are in ems.
class Font final : public Asset {
public:
    struct Glyph {
        Font* font = nullptr; ///< This one, or "Fonts/Fallback" for a character that this one lacks.
        std::uint32_t index = 0;
        float advance = 0.0f;
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Bitmap {
        int left = 0; ///< From the pen to the left edge, in pixels.
        int top = 0;  ///< From the baseline up to the top edge.
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// Throws if the bytes are not a scalable font.
    explicit Font(std::string_view bytes);
    ~Font() override;

    /// "Fonts/Bold".
    static Font& Default();

    /// From one baseline to the next.
    float LineHeight() const { return lineHeight; }
    float CapitalHeight() const { return capitalHeight; }
    const Glyph& GlyphFor(char32_t character);
    /// The correction to the distance between two of its glyphs.
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    /// Draws a glyph at `emPixels`, moved right by `shift` and grown on all sides by `thickening` pixels.
    void Rasterize(std::uint32_t index, float emPixels, float shift, float thickening, Bitmap& bitmap) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
    float lineHeight = 0.0f;
    float capitalHeight = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
