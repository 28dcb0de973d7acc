/*
 * Lays out a text when its layout is asked for and turns the letters into quads from a glyph
 * atlas. Setters mark both the layout and the triangles as outdated. LayOutIn renews only the
 * layout, as Arrange may need it before anything is drawn, so `stale` must be set separately.
 * Build then draws the shadow, the outline and the face, in that order, so that the face ends up
 * on top.
 */
#include "engine/ui/Text.h"

#include "engine/math/Rects.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("letterSpacing", &Text::letterSpacing)
        .Field("fit", &Text::fit)
        .Method("SetText", &Text::SetStoredText)
        .Method("SetNumber", &Text::SetNumber)
        .Method("SetFontSize", &Text::SetFontSize);
}

void Text::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        needsLayout = stale = true;
    }
}

void Text::SetNumber(int value) {
    const fmt::format_int digits(value);
    // The digits live in the local formatter, so the view passed on is good only until this method
    // returns.
    SetText({digits.data(), digits.size()});
}

void Text::SetBestFit(bool value, float smallest) {
    Restyle(bestFit, value);
    Restyle(minSize, smallest);
}

void Text::Arrange() {
    if (fit != Fit::None) {
        FitRect(fit, GetLayout().Extent().Size());
    }
}

const TextLayout& Text::LayOutIn(const Rect& rect) {
    // A best fit leaves room for the outline.
    if (std::exchange(needsLayout, false) || rect != layoutRect || outline != layoutOutline) {
        layoutRect = rect;
        layoutOutline = outline;
        // A width that follows the text cannot also decide where its lines break, so wrapping is
        // then off.
        const TextStyle style{size, FractionsOf(align), wrap && !Covers(fit, 0), lineSpacing, letterSpacing};
        if (bestFit) {
            layout.SetToFit(text, GetFont(), style, Grown(rect, -outline), minSize);
        } else {
            layout.Set(text, GetFont(), style, rect);
        }
    }
    return layout;
}

void Text::Build(UiMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) {
    // This call also brings `layout` up to date, which the lines below and AddLetters read
    // directly.
    if (LayOutIn(rect).FontSize() <= 0.0f) {
        return;
    }
    // A text that was shrunk to fit keeps the proportions of its outline and shadow.
    const float shrink = layout.FontSize() / size;
    if (shadow != Vec2() || shadowBlur > 0.0f) {
        AddLetters(mesh, shadow * shrink, outline * shrink, shadowBlur * shrink, Faded(shadowColor));
    }
    if (outline > 0.0f) {
        AddLetters(mesh, {}, outline * shrink, 0.0f, Faded(outlineColor));
    }
    AddLetters(mesh, {}, 0.0f, 0.0f, std::nullopt);
    mesh.texture = GetFont().Atlas().CurrentTexture();
}

void Text::AddLetters(UiMesh& mesh, Vec2 offset, float thickening, float blur, std::optional<Color> flatColor) const {
    constexpr float Em = GlyphAtlas::EmPixels;
    constexpr float Spread = GlyphAtlas::Spread;
    constexpr float SmoothingRoom = 3.0f; // In pixels of the atlas, like the lengths below.
    const float unitsPerPixel = layout.FontSize() / Em;
    // Lengths are turned into atlas pixels and must fit in the margin that the atlas keeps around
    // a glyph. Thickening takes its share first and softening gets what is left, so `unused`
    // cannot fall below 0. Half the blur counts, since a soft edge spreads to both sides.
    const float growth = std::min(thickening / unitsPerPixel, Spread - SmoothingRoom);
    const float softening = std::min(blur * 0.5f / unitsPerPixel, Spread - SmoothingRoom - growth);
    const float unused = Spread - SmoothingRoom - growth - softening;

    // The gradient spans all that a line's quads can cover, so that it runs the same through every letter.
    const float gradientBottom = -0.2f * Em;
    const float gradientTop = (GetFont().CapitalHeight() + 0.1f) * Em;
    const auto paint = [&](float y) {
        return flatColor.value_or(ColorAt(InverseLerp(gradientBottom, gradientTop, y)));
    };

    GlyphAtlas& atlas = GetFont().Atlas();
    for (const TextLayout::Letter& letter : layout.Letters()) {
        const GlyphAtlas::Entry& entry = atlas.Find(letter.glyph);
        // Trims margin that nothing would be drawn in; a plain face keeps just SmoothingRoom. The
        // box and its texels shrink by the same amount, so the letter is not distorted.
        if (const Rect box = Grown(entry.box, -unused); !IsEmpty(box)) {
            // Without thickening the edge lies at 0.5. Growth lowers that level, which moves the
            // edge outwards, and both values are shares of the field's full range of twice Spread.
            mesh.AddQuad(RectAt(letter.pen + offset + box.Min() * unitsPerPixel, box.Size() * unitsPerPixel),
                         Grown(entry.texels, -unused), paint(box.y), paint(box.Max().y),
                         0.5f - growth / (2.0f * Spread), softening / (2.0f * Spread));
        }
    }
}

} // namespace engine
