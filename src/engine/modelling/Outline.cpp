/*
 * Stores a closed polygon clockwise, insets it and cuts it into triangles. The constructor sets
 * the direction, and the rest relies on it: `Inward` takes the right-hand side of an edge for the
 * inside, and `IsEar` takes a right turn for a convex corner. Triangle indices count the stored
 * points, not the corners passed in, and `Inset` keeps the same count and order, so they fit its
 * result too.
 */
#include "engine/modelling/Outline.h"

#include <algorithm>
#include <numeric>

namespace engine::modelling {
namespace {

constexpr float Straight = 1e-9f;
/// Keeps the inset of a needle-sharp corner within about three times the distance.
constexpr float SharpestMitre = 0.2f;

/// Positive if the way from `a` over `b` to `c` turns clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 1) gives 1 * 1 - 0 * 1 = 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

Vec2 Inward(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {along.y, -along.x};
}

} // namespace

Outline::Outline(const std::vector<Vec2>& corners) {
    float area = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        if (!Approximately(corners[i], next)) {
            points.push_back(corners[i]);
            // The triangles fan out from the first corner. Where a concave part makes them cover
            // too much, others of opposite sign take it off again.
            area += Turn(corners[0], corners[i], next);
        }
    }
    if (area < 0.0f) {
        std::ranges::reverse(points);
    }
}

std::vector<Vec2> Outline::Inset(float distance) const {
    const std::size_t count = points.size();
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Inward(points[(i + count - 1) % count], points[i]);
        const Vec2 after = Inward(points[i], points[(i + 1) % count]);
        // At a right angle the dot product is 0, so the corner moves by `distance` along both
        // normals. On a straight run it is 1, and the doubled normal is halved again.
        inset.push_back(points[i] + (before + after) * (distance / std::max(1.0f + Dot(before, after), SharpestMitre)));
    }
    return inset;
}

std::optional<std::vector<Outline::Triangle>> Outline::Triangulate() const {
    if (CrossesItself()) {
        return std::nullopt;
    }
    std::vector<std::size_t> remaining(points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; remaining.size() >= 3 && i < remaining.size();) {
        const std::size_t count = remaining.size();
        const Triangle candidate{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        if (IsEar(candidate, remaining)) {
            triangles.push_back(candidate);
            std::erase(remaining, candidate[1]);
            // Cutting off a corner can turn its neighbours into ears, so the search starts over.
            // It ends when a whole round finds none, as with leftover points on one line.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles.empty() ? std::nullopt : std::optional(triangles);
}

bool Outline::CrossesItself() const {
    const auto parts = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        return std::min(Turn(a, b, c), Turn(a, b, d)) < -Straight && std::max(Turn(a, b, c), Turn(a, b, d)) > Straight;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 2; j < points.size(); ++j) {
            const Vec2 end = points[(j + 1) % points.size()];
            // Both edges must part the other's ends. A shared end gives a turn of 0, so the
            // closing edge does not count as crossing the first one, and mere touching passes.
            if (parts(points[i], points[i + 1], points[j], end) && parts(points[j], end, points[i], points[i + 1])) {
                return true;
            }
        }
    }
    return false;
}

bool Outline::IsEar(const Triangle& triangle, const std::vector<std::size_t>& remaining) const {
    const Vec2 a = points[triangle[0]];
    const Vec2 b = points[triangle[1]];
    const Vec2 c = points[triangle[2]];
    return Turn(a, b, c) > Straight && std::ranges::none_of(remaining, [&](std::size_t index) {
               const Vec2 p = points[index];
               // Compares positions, not indices: where the outline touches itself, a second point
               // on a corner of the triangle would otherwise count as inside and block the ear.
               return p != a && p != b && p != c && std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) > -Straight;
           });
}

} // namespace engine::modelling
