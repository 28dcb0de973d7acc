#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <optional>
#include <vector>

namespace engine::modelling {

/// A closed polygon in the plane. It may be concave.
class Outline {
public:
    using Triangle = std::array<std::size_t, 3>;

    /// The points may run either way round; repeated ones are dropped.
    explicit Outline(const std::vector<Vec2>& corners);

    /// Clockwise, with x to the right and y up.
    const std::vector<Vec2>& Points() const { return points; }
    /// The points after each edge has moved inwards by `distance`.
    std::vector<Vec2> Inset(float distance) const;
    /// Clockwise triples of indices that cover it. Nothing if it has no area or crosses itself.
    std::optional<std::vector<Triangle>> Triangulate() const;

private:
    bool CrossesItself() const;
    bool IsEar(const Triangle& triangle, const std::vector<std::size_t>& remaining) const;

    std::vector<Vec2> points;
};

} // namespace engine::modelling
