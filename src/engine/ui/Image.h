#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A tinted picture or, without one, a shape: a panel that may be rounded, outlined, graded and shadowed.
/// A picture that has a border is sliced: its corners keep their size while the rest stretches.
class Image final : public Graphic {
public:
    /// How `FillAmount` uncovers it: from the left, from the bottom, or clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };
    friend EnumNames NamesOf(Fill) { return "None Horizontal Vertical Radial"; }

    static void Describe(TypeBuilder<Image>& type);

    Ref<Texture> Picture() const { return picture; }
    void SetPicture(Ref<Texture> value);
    /// The corner radius of a shape. Half its shorter side or more gives a pill or a disc.
    void SetRadius(float value) { Assign(radius, value, stale); }

    void SetFill(Fill value, bool reversed = false);
    /// 0..1, 1 by default.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

private:
    void Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    void BuildPicture(UiMesh& mesh, const Rect& rect) const;
    void BuildShape(UiMesh& mesh, const Rect& rect, float pixel) const;
    Rect PictureRect(const Rect& rect) const;
    Rect FilledPart(const Rect& rect, float leastLength) const;
    void CutToFill(UiMesh& mesh, const Rect& rect) const;

    Ref<Texture> picture;
    bool keepAspect = false;  ///< Shows the picture undistorted, in the middle of the rectangle.
    float borderScale = 1.0f; ///< Units per pixel of a sliced picture's border.
    float radius = 0.0f;
    Fill fill = Fill::None;
    float fillAmount = 1.0f;
    bool fillReversed = false; ///< From the right, from the top, or anticlockwise.
    float fillStart = 0.0f;    ///< Where a radial fill begins, in degrees clockwise from the top.
};

} // namespace engine
