#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Places the active children of its object, in sibling order, overriding their anchors and positions.
class Layout : public UiElement {
public:
    static void Describe(TypeBuilder<Layout>& type);

    Insets padding;
    Align align = Align::Center; ///< Where the children go when there is room to spare.
    Fit fit = Fit::None;         ///< Resizes its own rectangle to the children.

protected:
    /// The rectangles to place; good until the next call.
    const std::vector<UiRect*>& Items();
    /// Applies `fit` for content of that size, and returns the room inside the padding.
    Rect FitAround(Vec2 content);
    /// Makes a child cover `cell`, in the space of this rectangle. It cannot fit the `imposed` sides to its content.
    void Put(UiRect& item, const Rect& cell, Fit imposed) const;

private:
    std::vector<UiRect*> items;
    Rect ownExtent;
};

/// What rows and columns share. Children keep their size, unless they `grow` or are stretched.
class LineLayout : public Layout {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

    float spacing = 0.0f;
    bool stretch = false; ///< Gives each child the full height of a row, or the full width of a column.

protected:
    explicit LineLayout(int axis) : along(axis) {}

private:
    void Arrange() override;

    int along;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, filled row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 cellSize{100.0f};
    Vec2 spacing;
    int columns = 0; ///< With 0, as many as `rows` needs, or else as many as fit.
    int rows = 0;

private:
    void Arrange() override;
    int ColumnsFor(int count) const;
};

} // namespace engine
