#include "engine/text/Font.h"

#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace engine {
namespace {

constexpr std::string_view FallbackPath = "Fonts/Fallback";

struct DefaultFont {
    Ref<Font> font = Assets::Load<Font>("Fonts/Bold");
};

} // namespace

struct Font::Face {
    std::string bytes; ///< FreeType reads from these for as long as the face lives.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face handle = nullptr; ///< Owned by the library.

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(handle->units_per_EM); }
};

Font::Font(std::string_view bytes) : face(std::make_unique<Face>()) {
    face->bytes = bytes;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType could not be started");
    }
    face->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face->bytes.data()), std::ssize(face->bytes), 0,
                           &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle)) {
        throw std::runtime_error("not a scalable font");
    }
    lineHeight = face->ToEms(face->handle->height);
    const bool hasCapital = FT_Load_Char(face->handle, 'H', FT_LOAD_NO_SCALE) == 0;
    capitalHeight = face->ToEms(hasCapital ? face->handle->glyph->metrics.horiBearingY : face->handle->ascender);
}

Font::~Font() = default;

Font& Font::Default() {
    return *Service<DefaultFont>().font;
}

const Font::Glyph& Font::GlyphFor(char32_t character) {
    if (const auto known = glyphs.find(character); known != glyphs.end()) {
        return known->second;
    }
    const FT_UInt index = FT_Get_Char_Index(face->handle, character);
    if (index == 0 && Path() != FallbackPath && Assets::Exists(FallbackPath)) {
        return glyphs[character] = Assets::Load<Font>(FallbackPath)->GlyphFor(character);
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(face->handle, index, FT_LOAD_NO_SCALE, &advance);
    return glyphs[character] = {this, index, face->ToEms(advance)};
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, left, right, FT_KERNING_UNSCALED, &kerning);
    return face->ToEms(kerning.x);
}

Font::DistanceField Font::Draw(std::uint32_t index, int emPixels, int spread) const {
    FT_Property_Set(face->library.get(), "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face->handle, 0, emPixels);
    // Distances are taken from a filled picture: taken from the outline, they go wrong where contours overlap.
    FT_GlyphSlot slot = face->handle->glyph;
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    DistanceField field{slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width),
                        static_cast<int>(bitmap.rows)};
    for (std::ptrdiff_t row = 0; row < field.height; ++row) {
        const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
        field.distances.insert(field.distances.end(), start, start + field.width);
    }
    return field;
}

GlyphAtlas& Font::Atlas() {
    if (!atlas) {
        atlas = std::make_unique<GlyphAtlas>();
    }
    return *atlas;
}

} // namespace engine
