/*
 * Measures the signed gap from a probe to a box or capsule centred on the origin, or to a triangle
 * in the same frame. Each of these first asks GapToConvex, which works from nearest points as long
 * as the probe's line stays clear of the shape. Once the line touches it, those points coincide
 * and give no direction, so faces or the capsule's axis supply the normal instead.
 */
#include "engine/physics/geometry/Proximity.h"

#include <algorithm>

namespace engine {
namespace {

Vec3 ClosestOnLine(Vec3 point, Vec3 a, Vec3 b) {
    const float lengthSquared = SqrLength(b - a);
    // Equal ends would divide by zero. They occur when a capsule's tip is zero, which makes it a
    // sphere.
    return lengthSquared > 0.0f ? Lerp(a, b, Dot(point - a, b - a) / lengthSquared) : a;
}

Vec3 ClosestOnTriangle(Vec3 point, const Triangle& corners) {
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    std::optional<Vec3> onEdge;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % 3];
        // Not positive means on or beyond this edge. Past a corner two edges can qualify, and the
        // nearer one wins. A triangle without area has a zero normal, so all its edges qualify and
        // the division by that normal below is never reached.
        if (Dot(Cross(to - from, point - from), normal) <= 0.0f) {
            const Vec3 candidate = ClosestOnLine(point, from, to);
            if (!onEdge || SqrLength(candidate - point) < SqrLength(*onEdge - point)) {
                onEdge = candidate;
            }
        }
    }
    return onEdge ? *onEdge : point - normal * (Dot(point - corners[0], normal) / SqrLength(normal));
}

/// The gap between a probe and the convex set that `closestTo` projects onto; none if the probe's line touches it.
/// The distance to such a set is convex along a line, so its least value is found by halving on its slope.
template <class ClosestTo>
std::optional<SurfacePoint> GapToConvex(const Probe& probe, ClosestTo closestTo) {
    constexpr int Halvings = 20;
    const Vec3 along = probe.b - probe.a;
    const auto slopeAt = [&](Vec3 point) { return Dot(point - closestTo(point), along); };

    Vec3 low = probe.a;
    Vec3 high = probe.b;
    if (low == high || slopeAt(low) >= 0.0f) {
        high = low;
    } else if (slopeAt(high) > 0.0f) {
        // Twenty halvings leave about a millionth of the line: 0.01 mm of 10 m.
        for (int i = 0; i < Halvings; ++i) {
            const Vec3 middle = (low + high) * 0.5f;
            (slopeAt(middle) < 0.0f ? low : high) = middle;
        }
    }
    const Vec3 closest = closestTo(high);
    const float distance = Distance(high, closest);
    if (distance <= VectorEpsilon) {
        return std::nullopt;
    }
    return SurfacePoint{closest, (high - closest) / distance, distance - probe.radius};
}

/// The probe's end that lies deepest behind a plane, measured against that plane.
SurfacePoint GapToPlane(const Probe& probe, Vec3 normal, float offset) {
    const Vec3 deepest = Dot(probe.a, normal) < Dot(probe.b, normal) ? probe.a : probe.b;
    const float height = Dot(deepest, normal) - offset;
    return {deepest - normal * height, normal, height - probe.radius};
}

} // namespace

SurfacePoint GapToBox(const Probe& probe, Vec3 extents) {
    if (const auto gap = GapToConvex(probe, [&](Vec3 point) { return glm::clamp(point, -extents, extents); })) {
        return *gap;
    }
    // With the line inside, the largest gap marks the shortest way out. In a box of extents 1, a
    // point at height 0.8 has -0.2 to the top and -1 to the sides, so it leaves upwards. Up comes
    // first and wins ties.
    SurfacePoint shallowest{.distance = -Infinity};
    for (const Vec3& face : {Axis::Up, Axis::Right, Axis::Left, Axis::Forward, Axis::Back, Axis::Down}) {
        const SurfacePoint gap = GapToPlane(probe, face, std::abs(Dot(face, extents)));
        if (gap.distance > shallowest.distance) {
            shallowest = gap;
        }
    }
    return shallowest;
}

SurfacePoint GapToCapsule(const Probe& probe, Vec3 tip, float radius) {
    const auto onAxis = [&](Vec3 point) { return ClosestOnLine(point, -tip, tip); };
    std::optional<SurfacePoint> gap = GapToConvex(probe, onAxis);
    if (!gap) {
        // The two lines cross, so any direction across the axis will do. Radii of 0.3 and 0.5 give
        // -0.8 in the end.
        gap = {onAxis(probe.a), IsZero(tip) ? Axis::Right : Perpendicular(tip), -probe.radius};
    }
    return {gap->point + gap->normal * radius, gap->normal, gap->distance - radius};
}

SurfacePoint GapToTriangle(const Probe& probe, const Triangle& triangle) {
    if (const auto gap = GapToConvex(probe, [&](Vec3 point) { return ClosestOnTriangle(point, triangle); })) {
        return *gap;
    }
    const Vec3 normal = FaceNormal(triangle, (probe.a + probe.b) * 0.5f - triangle[0]);
    return GapToPlane(probe, normal, Dot(triangle[0], normal));
}

Vec3 FaceNormal(const Triangle& triangle, Vec3 towards) {
    // Unit edges keep the cross product of a tiny triangle from shrinking with the square of its
    // size.
    const Vec3 normal = Normalized(Cross(Normalized(triangle[1] - triangle[0]), Normalized(triangle[2] - triangle[0])));
    return normal * Sign(Dot(normal, towards));
}

} // namespace engine
