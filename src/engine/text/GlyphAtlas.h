#pragma once

#include "engine/rendering/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// One texture with the distance fields of glyphs, each drawn when it is first asked for and good for every size.
class GlyphAtlas {
public:
    static constexpr int EmPixels = 64;
    /// How far a field reaches from its glyph's edge, in pixels. Outlines and blurs must stay within it.
    static constexpr int Spread = 14;

    struct Entry {
        Rect box;    ///< Around the pen, in pixels of the atlas. Empty for a blank, or when the atlas is full.
        Rect texels; ///< Stays valid when the texture grows.
    };

    const Entry& Find(const Font::Glyph& glyph);
    /// The texture, with every glyph that has been asked for.
    Texture& CurrentTexture();

private:
    static constexpr int Width = 1024;
    static constexpr int MaxHeight = 2048;

    Entry Add(const Font::DistanceField& field);

    std::map<std::pair<ObjectId, std::uint32_t>, Entry> entries;
    Texture texture;
    std::vector<Color32> pixels;
    int height = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    bool changed = false;
};

} // namespace engine
