#pragma once

#include "engine/ui/Placing.h"

#include <optional>

namespace engine {

class Canvas;
class UiElement;

/// The rectangle of a piece of interface, in canvas units with y up. It hangs from anchors in the nearest rectangle
/// above it, and keeps the transform on its pivot; the transform's scale and rotation apply about that point.
///
/// Writing the transform's position moves the rectangle too. On an overlay canvas, world positions are screen pixels.
class UiRect final : public Component {
public:
    static void Describe(TypeBuilder<UiRect>& type);

    /// By default the centre for a rectangle that has been given a size; one without fills its parent.
    Anchors GetAnchors() const;
    void SetAnchors(Anchors value);
    /// Sets the anchors and the pivot to one spot.
    void Pin(Align spot);
    /// The point that the transform stands on, as fractions of the rectangle. By default the middle of the anchors.
    Vec2 Pivot() const;
    void SetPivot(Vec2 value);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The actual width and height, before the transform's scale.
    Vec2 Size() const { return LocalRect().Size(); }
    /// On a stretched axis the anchors and the margin decide instead.
    void SetSize(Vec2 value);
    /// The room left inside the anchors on stretched axes.
    Insets Margin() const { return margin; }
    void SetMargin(Insets value);

    /// Its extent around the pivot, in the transform's own space.
    Rect LocalRect() const;
    /// The box around it in screen pixels, y up. Zero outside any canvas, or if a corner cannot be seen on the screen.
    Rect ScreenRect() const;
    /// A screen point in the space of `LocalRect`.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// The nearest canvas, on this object or above it.
    Ref<Canvas> GetCanvas() const;

    float grow = 0.0f;         ///< In a row or column: its share of the spare room, in place of a size of its own.
    bool ignoreLayout = false; ///< Keeps its own anchors inside a layout.

private:
    friend class Canvas;
    friend class Layout;
    friend class UiElement;
    friend class UiTree;

    void OnEnable() override;

    Rect ParentRect() const;
    Rect RectIn(const Rect& parent) const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void AdoptTransform(const Rect& parent);
    void PlaceIn(const Rect& parent);
    void Cover(const Rect& cell, const Rect& parent, Fit imposedSides);
    template <class Change>
    void Edit(Change change);
    const std::vector<UiElement*>& Elements();

    std::optional<Anchors> anchor;
    std::optional<Vec2> pivot;
    std::optional<Vec2> size;
    Vec2 position;
    Insets margin;

    Vec2 placedAt;            ///< The local position last written; any other was put there from outside.
    Rect laidOut;             ///< `LocalRect` as of the last layout.
    bool fillsScreen = false; ///< Set on an overlay canvas, which places itself.
    Fit imposed = Fit::None;  ///< The sides that a layout decides.
    std::vector<UiElement*> elements;
    std::pair<std::size_t, ObjectId> elementsStamp; ///< The count and the last of the components that were searched.
};

} // namespace engine
