/*
 * Packs glyph distance fields side by side on shelves in one picture, drawing each at its first
 * lookup. `Find` changes only the pixels in memory; `CurrentTexture` uploads them, so it must be
 * asked for after the lookups. A glyph that is blank or finds no room gets an empty entry, which
 * is remembered too.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/math/Rects.h"

#include <algorithm>
#include <bit>

namespace engine {

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font::Glyph& glyph) {
    const auto [place, isNew] = entries.try_emplace({glyph.font->Id(), glyph.index});
    if (isNew) {
        place->second = Add(glyph.font->Draw(glyph.index, EmPixels, Spread));
    }
    return place->second;
}

Texture& GlyphAtlas::CurrentTexture() {
    if (std::exchange(changed, false)) {
        texture.SetPixels(Width, height, pixels);
    }
    return texture;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::DistanceField& field) {
    if (shelfX + field.width > Width) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (field.distances.empty() || field.width > Width || shelfY + field.height > MaxHeight) {
        return {};
    }
    // The width is fixed, so growing only appends rows and earlier entries, kept in pixels, still
    // hold.
    height = std::max(height, static_cast<int>(std::bit_ceil(static_cast<unsigned>(shelfY + field.height))));
    pixels.resize(static_cast<std::size_t>(Width) * height, Color32{.a = 0});
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // The field has its top row first and the picture its bottom row, hence the flip.
            pixels[(shelfY + y) * Width + shelfX + x].a = field.distances[(field.height - 1 - y) * field.width + x];
        }
    }
    const Vec2 size(field.width, field.height);
    const Entry entry{RectAt(Vec2(field.left, field.top - field.height), size), RectAt(Vec2(shelfX, shelfY), size)};
    shelfX += field.width;
    shelfHeight = std::max(shelfHeight, field.height);
    changed = true;
    return entry;
}

} // namespace engine
