/*
 * Measures the children of a layout, fits its own rectangle around them if asked, and then places
 * them in a line or a grid. Both Arrange methods must go in the order Items, FitAround, Put,
 * because FitAround stores the extent that Put hands to each child.
 */
#include "engine/ui/Layouts.h"

#include "engine/math/Rects.h"

namespace engine {

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Base<UiElement>().Field("padding", &Layout::padding).Field("align", &Layout::align).Field("fit", &Layout::fit);
}

const std::vector<UiRect*>& Layout::Items() {
    items.clear();
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const SceneObject& child = transform.Child(i).GetObject();
        if (UiRect* rect = child.GetComponent<UiRect>().Get(); rect && child.IsActiveSelf() && !rect->ignoreLayout) {
            items.push_back(rect);
        }
    }
    return items;
}

Rect Layout::FitAround(Vec2 content) {
    // Fitting may resize this rectangle, so its extent is read only afterwards.
    FitRect(fit, content + padding.Total());
    ownExtent = GetRect().LocalRect();
    return padding.Shrink(ownExtent);
}

void Layout::Put(UiRect& item, const Rect& cell, Fit imposed) const {
    item.Cover(cell, ownExtent, imposed);
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<Layout>().Field("spacing", &LineLayout::spacing).Field("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
    const int across = 1 - along;
    const std::vector<UiRect*>& line = Items();
    Vec2 content;
    float totalGrow = 0.0f;
    for (const UiRect* item : line) {
        const Vec2 size = item->Size();
        content[along] += (item->grow > 0.0f ? 0.0f : size[along]) + (item == line.front() ? 0.0f : spacing);
        content[across] = std::max(content[across], size[across]);
        totalGrow += std::max(item->grow, 0.0f);
    }
    const Rect room = FitAround(content);
    // What the fixed children and the gaps leave over, shared out by `grow`. In a room of 300 with
    // gaps of 10, a child of 50 leaves 230, so children that grow by 1 and 3 get 57.5 and 172.5.
    // It is negative when the line overflows, and growing children then get 0.
    const float spare = room.Size()[along] - content[along];
    const Vec2 spot = FractionsOf(align);

    // Measured from the left or from the top.
    float cursor = totalGrow > 0.0f ? 0.0f : spare * (along == 0 ? spot.x : 1.0f - spot.y);
    for (UiRect* item : line) {
        Vec2 size = item->Size();
        const bool grows = item->grow > 0.0f;
        if (grows) {
            size[along] = std::max(spare, 0.0f) * item->grow / totalGrow;
        }
        if (stretch) {
            size[across] = std::max(room.Size()[across], 0.0f);
        }
        Vec2 corner = room.Min() + (room.Size() - size) * spot;
        corner[along] = along == 0 ? room.x + cursor : room.Max().y - cursor - size.y;
        // Bit 0 stands for the width and bit 1 for the height, as in `Fit`. A growing child of a
        // column thus gives Height, and stretching adds Width.
        Put(*item, RectAt(corner, size), static_cast<Fit>(int(grows) << along | int(stretch) << across));
        cursor += size[along] + spacing;
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

int GridLayout::ColumnsFor(int count) const {
    if (columns > 0) {
        return columns;
    }
    if (rows > 0) {
        return (count + rows - 1) / rows;
    }
    // The last column needs no gap after it, hence the added spacing: 320 units hold (320 + 10) /
    // 110 = 3 cells of 100 with gaps of 10. The 0.01 keeps rounding from losing a column that fits
    // exactly.
    return FloorToInt((GetRect().Size().x - padding.Total().x + spacing.x + 0.01f) / (cellSize.x + spacing.x));
}

void GridLayout::Arrange() {
    const std::vector<UiRect*>& cells = Items();
    const int count = static_cast<int>(cells.size());
    // At least 1, even without cells or in a narrow rectangle, since it is a divisor below.
    const int perRow = std::max(std::min(ColumnsFor(count), count), 1);
    const Vec2 pitch = cellSize + spacing;
    const Vec2 content = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing, 0.0f);
    const Rect room = FitAround(content);
    // The lower left corner of the top left cell; later rows step down from it.
    const Vec2 first = room.Min() + (room.Size() - content) * FractionsOf(align) + Vec2(0.0f, content.y - cellSize.y);
    for (int i = 0; i < count; ++i) {
        Put(*cells[i], RectAt(first + Vec2(i % perRow, -(i / perRow)) * pitch, cellSize), Fit::Both);
    }
}

} // namespace engine
