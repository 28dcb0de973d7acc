/*
 * Wraps one FreeType face, measuring its glyphs in ems and drawing them as distance fields.
 * Measures are read in unscaled font units and divided by the units per em, while `Draw` works in
 * pixels. There the outline is traced into straight edges, which give the distance to the glyph's
 * border, and FreeType's filled bitmap tells inside from outside. Characters that the face lacks
 * come from a fallback font, so a glyph's index has a meaning only together with its font.
 */
#include "engine/text/Font.h"

#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include <glm/common.hpp>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

constexpr std::string_view FallbackPath = "Fonts/Fallback";

struct DefaultFont {
    Ref<Font> font = Assets::Load<Font>("Fonts/Bold");
};

struct Edge {
    Vec2 from;
    Vec2 to;
};

/// Collects the pieces of an outline as straight edges, in pixels.
struct Tracer {
    std::vector<Edge> edges;
    Vec2 pen;

    // FreeType gives the points of a scaled outline in 64ths of a pixel.
    static Vec2 ToPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }

    static int Move(const FT_Vector* to, void* tracer) {
        static_cast<Tracer*>(tracer)->pen = ToPixels(to);
        return 0;
    }

    /// A line or a Bezier curve, from the pen through `points`.
    template <class... Points>
    static int Trace(void* erased, Points... points) {
        constexpr int Degree = sizeof...(points);
        // A line is one edge; a curve with one control point becomes 8 edges, and one with two
        // becomes 12.
        constexpr int Steps = Degree == 1 ? 1 : 4 * Degree;
        Tracer& tracer = *static_cast<Tracer*>(erased);
        const std::array controls{tracer.pen, ToPixels(points)...};
        for (int step = 1; step <= Steps; ++step) {
            // De Casteljau's method: each round blends neighbouring points until one is left, the
            // point of the curve at this step. It starts afresh from `controls`, since the pen
            // moves with each edge.
            std::array blend = controls;
            for (int count = Degree; count > 0; --count) {
                for (int i = 0; i < count; ++i) {
                    blend[i] = Lerp(blend[i], blend[i + 1], static_cast<float>(step) / Steps);
                }
            }
            tracer.edges.push_back({std::exchange(tracer.pen, blend[0]), blend[0]});
        }
        return 0;
    }
};

std::vector<Edge> Flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs callbacks{
        .move_to = Tracer::Move,
        .line_to = [](Point to, void* tracer) { return Tracer::Trace(tracer, to); },
        .conic_to = [](Point a, Point to, void* tracer) { return Tracer::Trace(tracer, a, to); },
        .cubic_to = [](Point a, Point b, Point to, void* tracer) { return Tracer::Trace(tracer, a, b, to); }};
    Tracer tracer;
    FT_Outline_Decompose(&outline, &callbacks, &tracer);
    return std::move(tracer.edges);
}

/// From the middle of each pixel of `field` to the nearest edge, up to `spread`.
std::vector<float> SquaredDistances(const std::vector<Edge>& edges, const Font::DistanceField& field, float spread) {
    std::vector<float> squares(static_cast<std::size_t>(field.width) * field.height, spread * spread);
    // Outlines have y upwards, while the field has its top row first. Taking off 0.5 puts the
    // middles of the pixels on whole numbers.
    const auto toField = [&](Vec2 point) { return (point - Vec2(field.left, field.top)) * Vec2(1, -1) - 0.5f; };
    for (const Edge& edge : edges) {
        const Vec2 from = toField(edge.from);
        const Vec2 along = toField(edge.to) - from;
        // The lower limit on the divisor lets an edge without length count as a single point.
        const Vec2 toShare = along / std::max(SqrLength(along), VectorEpsilon);
        // Pixels outside the edge's box, grown by `spread`, are too far away for this edge to
        // change them.
        const glm::ivec2 low = glm::max(glm::min(from, from + along) - spread, 0.0f);
        const glm::ivec2 high = glm::min(glm::max(from, from + along) + spread + 1.0f, Vec2(field.width, field.height));
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                float& square = squares[y * field.width + x];
                square = std::min(square, SqrLength(offset - along * Clamp01(Dot(offset, toShare))));
            }
        }
    }
    return squares;
}

} // namespace

// Members are destroyed in reverse order, so the library and its face go before the bytes that
// they read. Keep `bytes` first.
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
    // The library gets its owner before the check below can throw, so a bad font does not leak it.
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

std::string_view Font::Bytes() const {
    return face->bytes;
}

const Font::Glyph& Font::GlyphFor(char32_t character) {
    // References into an `unordered_map` stay valid as it grows, so a returned glyph can be kept
    // while the font lives.
    if (const auto known = glyphs.find(character); known != glyphs.end()) {
        return known->second;
    }
    const FT_UInt index = FT_Get_Char_Index(face->handle, character);
    // Index 0 means that the face has no such character. The path check keeps the fallback font
    // from asking itself; a character that it lacks too gets its glyph 0.
    if (index == 0 && Path() != FallbackPath && Assets::Exists(FallbackPath)) {
        return glyphs[character] = Assets::Load<Font>(FallbackPath)->GlyphFor(character);
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(face->handle, index, FT_LOAD_NO_SCALE, &advance);
    return glyphs[character] = {this, index, face->ToEms(advance)};
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    // Both indices must belong to this face, not to the fallback.
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, left, right, FT_KERNING_UNSCALED, &kerning);
    return face->ToEms(kerning.x);
}

// FreeType can make distance fields too, but takes milliseconds for each: a stutter whenever a new text appears.
Font::DistanceField Font::Draw(std::uint32_t index, int emPixels, int spread) const {
    // Although the method is const, this and the load below change the size and the glyph slot of
    // the shared face, so calls on one font must not overlap.
    FT_Set_Pixel_Sizes(face->handle, 0, emPixels);
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->handle->glyph;
    // The outline is read first, since rendering turns the slot into a bitmap. A space has no
    // edges and yields an empty field.
    const std::vector<Edge> edges = Flatten(slot->outline);
    if (edges.empty() || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    const FT_Bitmap& filled = slot->bitmap;
    const int width = static_cast<int>(filled.width);
    const int height = static_cast<int>(filled.rows);
    // The margin holds the distances outside the glyph: a 20 by 30 bitmap with a spread of 4 makes
    // a 28 by 38 field.
    DistanceField field{slot->bitmap_left - spread, slot->bitmap_top + spread, width + 2 * spread, height + 2 * spread};
    const std::vector<float> squares = SquaredDistances(edges, field, static_cast<float>(spread));
    for (int y = -spread; y < height + spread; ++y) {
        for (int x = -spread; x < width + spread; ++x) {
            const int coverage = x >= 0 && x < width && y >= 0 && y < height ? filled.buffer[y * filled.pitch + x] : 0;
            // Where contours overlap, an edge runs through pixels that are wholly inside.
            const float distance = std::max(std::sqrt(squares[field.distances.size()]), coverage == 255 ? 0.5f : 0.0f);
            const float depth = (coverage > 127 ? distance : -distance) / static_cast<float>(spread);
            // With a spread of 4, a pixel 2 outside the edge has a depth of -0.5 and stores 64;
            // one at full depth inside stores 255. Pushing row by row also keeps
            // `distances.size()` the index of the current pixel in `squares`.
            field.distances.push_back(static_cast<std::uint8_t>(128.0f + 127.5f * depth));
        }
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
