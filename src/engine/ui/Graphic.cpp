/*
 * Holds the look shared by drawn elements and caches the mesh that `Build` makes from it.
 * `Refresh` rebuilds only if the graphic is stale, its rectangle differs or its scale has changed
 * enough.
 */
#include "engine/ui/Graphic.h"

#include "engine/rendering/Material.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<UiElement>()
        .Field("color", &Graphic::color)
        .Field("topColor", &Graphic::topColor)
        .Field("bottomColor", &Graphic::bottomColor)
        .Field("outline", &Graphic::outline)
        .Field("outlineColor", &Graphic::outlineColor)
        .Field("shadow", &Graphic::shadow)
        .Field("shadowBlur", &Graphic::shadowBlur)
        .Field("shadowColor", &Graphic::shadowColor)
        .Field("takesTouches", &Graphic::takesTouches)
        .Field("material", &Graphic::material)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha)
        .Method("SetTakesTouches", &Graphic::SetTakesTouches);
}

void Graphic::SetOutline(float width, Color lineColor) {
    Assign(outline, width, stale);
    Assign(outlineColor, lineColor, stale);
}

Color Graphic::ColorAt(float height) const {
    // A height of 0 takes the bottom color and 1 the top one, each multiplied by `color`.
    return color * Lerp(bottomColor, topColor, height);
}

Color Graphic::MaterialTint() const {
    if (!material) {
        return Color::White;
    }
    constexpr std::string_view Opacity = "_Opacity";
    // A material without the property counts as opaque.
    const float opacity = material->HasProperty(Opacity) ? Clamp01(material->GetFloat(Opacity)) : 1.0f;
    return material->color * Color::White.WithAlpha(opacity);
}

void Graphic::Refresh(const Rect& rect, float pixelsPerUnit) {
    // The scale only sets how finely edges are softened, so a slight change is not worth the work.
    const bool rescaled = std::abs(pixelsPerUnit - builtScale) > 0.1f * builtScale;
    // For a mesh built at a scale of 2, 2.1 keeps it and 2.3 rebuilds it.
    if (stale || rescaled || rect != builtRect) {
        // Cleared before `Build`, so a change flagged during it still causes the next rebuild.
        stale = false;
        builtRect = rect;
        builtScale = pixelsPerUnit;
        builtMesh.Clear();
        // At a scale of zero the mesh stays empty until something changes again.
        if (pixelsPerUnit > 0.0f) {
            Build(builtMesh, rect, pixelsPerUnit);
        }
    }
}

} // namespace engine
