#pragma once

#include "engine/math/Geometry.h"

#include <glm/common.hpp>

namespace engine {

inline Rect RectAt(Vec2 min, Vec2 size) {
    return {min.x, min.y, size.x, size.y};
}
/// Empty where `max` lies below `min`.
inline Rect RectBetween(Vec2 min, Vec2 max) {
    return RectAt(min, glm::max(max - min, 0.0f));
}
inline Rect Intersection(const Rect& a, const Rect& b) {
    return RectBetween(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}
inline bool IsEmpty(const Rect& rect) {
    return !(rect.width > 0.0f && rect.height > 0.0f);
}
/// Moves every edge outwards, or inwards for a negative distance.
inline Rect Grown(const Rect& rect, float distance) {
    return RectBetween(rect.Min() - distance, rect.Max() + distance);
}
/// The point at those fractions of the width and the height.
inline Vec2 PointIn(const Rect& rect, Vec2 fractions) {
    return rect.Min() + rect.Size() * fractions;
}

/// The box around the corners of `rect` after `map` has moved them.
template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    Vec2 min(Infinity);
    Vec2 max(-Infinity);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = map(PointIn(rect, corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return RectBetween(min, max);
}

} // namespace engine
