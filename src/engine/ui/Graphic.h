#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Material;

/// Something that is seen: an `Image` or a `Text`. Its triangles are kept until its look, size or scale changes.
class Graphic : public UiElement {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    /// White by default. Its alpha fades the outline and the shadow too.
    Color GetColor() const { return color; }
    void SetColor(Color value) { Assign(color, value, stale); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    /// Whether it catches the touches inside its rectangle, even when clear. On for images, off for texts.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }
    /// None by default. Of a material, its colour tints the graphic and its float "_Opacity", if it has one, fades it.
    Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value) { material = value; }

    /// A line around a text's letters, or along the inside of a shape's edge.
    void SetOutline(float width, Color lineColor);

protected:
    /// Fills the empty `mesh` for a rectangle of which one unit covers `pixelsPerUnit` pixels.
    virtual void Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;
    /// The colour at `height`, from 0 at the bottom to 1 at the top.
    Color ColorAt(float height) const;
    /// An outline's or a shadow's colour, faded along with the graphic.
    Color Faded(Color other) const { return other.WithAlpha(other.a * color.a); }

    Color color = Color::White;
    /// These two multiply the colour of a shape, a picture or each line of text, from its top to its bottom.
    Color topColor = Color::White;
    Color bottomColor = Color::White;
    float outline = 0.0f;
    Color outlineColor = Color::Black;
    Vec2 shadow; ///< Offsets a copy of a text or shape, drawn behind it; none while this and `shadowBlur` are 0.
    float shadowBlur = 0.0f; ///< The width of the shadow's soft edge.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.4f};
    bool takesTouches = true;
    bool stale = true; ///< The triangles must be built again.

private:
    friend class UiPainter;

    Graphic* AsGraphic() final { return this; }
    void Refresh(const Rect& rect, float pixelsPerUnit);
    Color MaterialTint() const;

    Ref<Material> material;
    UiMesh builtMesh;
    Rect builtRect;
    float builtScale = 0.0f;
};

} // namespace engine
