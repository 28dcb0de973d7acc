/*
 * Holds the look of one crosshair rectangle: picture, size, offset, colours, outline and
 * visibility. It is plain data with no drawing of its own, and the setters store what they get
 * without checking or clamping it. Describe hands the same fields to the engine under string
 * names. The member initialisers supply whatever a constructor leaves out.
 */
#pragma once

#include "engine/rendering/Texture.h"

namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair {

/// One textured rectangle of a painted crosshair. Lengths are pixels, y down.
class CrosshairElement {
public:
    using Picture = engine::Ref<engine::Texture>;

    static void Describe(engine::TypeBuilder<CrosshairElement>& type) {
        // Each string is the name the engine gets for the field, and it is separate from the
        // member's own name, so renaming one does not rename the other.
        type.Field("texture", &CrosshairElement::texture)
            .Field("width", &CrosshairElement::width)
            .Field("height", &CrosshairElement::height)
            .Field("xPositionOffset", &CrosshairElement::xPositionOffset)
            .Field("yPositionOffset", &CrosshairElement::yPositionOffset)
            .Field("color", &CrosshairElement::color)
            .Field("outlineAmount", &CrosshairElement::outlineAmount)
            .Field("outlineColor", &CrosshairElement::outlineColor)
            .Field("visible", &CrosshairElement::visible);
    }

    // Leaves the texture unset and the outline at 0. CrosshairPainter::Paint adds nothing for an
    // unset texture, so a picture is needed before such an element can show there.
    CrosshairElement() = default;
    /// White, with a black outline of 1.
    CrosshairElement(Picture texture, float width, float height, bool visible = true)
        : texture(texture), width(width), height(height), outlineAmount(1.0f), visible(visible) {}
    // Sets every field and has no default arguments, so here the caller also decides the offsets,
    // both colours and the visibility.
    CrosshairElement(Picture texture, float width, float height, float xPositionOffset, float yPositionOffset,
                     engine::Color color, float outlineAmount, engine::Color outlineColor, bool visible)
        : texture(texture),
          width(width),
          height(height),
          xPositionOffset(xPositionOffset),
          yPositionOffset(yPositionOffset),
          color(color),
          outlineAmount(outlineAmount),
          outlineColor(outlineColor),
          visible(visible) {}

    Picture GetTexture() const { return texture; }
    void SetTexture(Picture value) { texture = value; }
    float GetWidth() const { return width; }
    void SetWidth(float value) { width = value; }
    float GetHeight() const { return height; }
    void SetHeight(float value) { height = value; }
    float GetXPositionOffset() const { return xPositionOffset; }
    void SetXPositionOffset(float value) { xPositionOffset = value; }
    float GetYPositionOffset() const { return yPositionOffset; }
    void SetYPositionOffset(float value) { yPositionOffset = value; }
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    float GetOutlineAmount() const { return outlineAmount; }
    void SetOutlineAmount(float value) { outlineAmount = value; }
    engine::Color GetOutlineColor() const { return outlineColor; }
    void SetOutlineColor(engine::Color value) { outlineColor = value; }
    // Without an argument this reads the flag; the overload with one writes it.
    bool Visible() const { return visible; }
    void Visible(bool value) { visible = value; }

private:
    Picture texture;
    // Together with the height this makes an upright bar, 2 wide and 17 high.
    float width = 2.0f;
    float height = 17.0f;
    float xPositionOffset = 0.0f;
    // As y runs down, a positive offset means lower on the screen and a negative one higher.
    float yPositionOffset = 0.0f;
    // The short constructor does not set the colours or offsets, so a change to these initialisers
    // changes its elements too.
    engine::Color color = engine::Color::White;
    // Applies to default construction only: the short constructor sets 1 and the long one takes an
    // argument.
    float outlineAmount = 0.0f;
    engine::Color outlineColor = engine::Color::Black;
    bool visible = true;
};

} // namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair
