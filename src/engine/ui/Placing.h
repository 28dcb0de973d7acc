#pragma once

#include "engine/Engine.h"

// The small values that say where things go. The interface has y up.

namespace engine {

/// Distances inwards from four edges. In data: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
    bool operator==(const Insets&) const = default;
};

/// One of nine spots of a rectangle. In data: "top-left", "top", "top-right", "left", "center" and so on.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The spot as fractions of a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionsOf(Align align) {
    const int row = static_cast<int>(align) / 3;
    const int column = static_cast<int>(align) % 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

/// Two corners, as fractions of the parent. Where they differ on an axis, a rectangle stretches between them. In data:
/// an `Align` name, "stretch", "top-stretch", "bottom-stretch", "left-stretch", "right-stretch", "stretch-x",
/// "stretch-y", `[x, y]` or `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vec2 min;
    Vec2 max;

    static Anchors At(Align align) { return {FractionsOf(align), FractionsOf(align)}; }
    static Anchors Stretch() { return {Vec2(0.0f), Vec2(1.0f)}; }

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;
};

/// Which sides of a rectangle follow the size of what it holds.
enum class Fit { None, Width, Height, Both };
inline EnumNames NamesOf(Fit) {
    return "None Width Height Both";
}
inline bool Covers(Fit fit, int axis) {
    return (static_cast<int>(fit) >> axis & 1) != 0;
}

void ReadPlain(Insets& value, const Data& data);
void ReadPlain(Align& value, const Data& data);
void ReadPlain(Anchors& value, const Data& data);

} // namespace engine
