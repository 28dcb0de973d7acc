#pragma once

#include "engine/physics/geometry/Shape.h"

#include <array>
#include <optional>

// Distances and sweeps on the true shapes, with sharp edges: nearest points in closed form, a probe's line by halving
// and a sweep by advancing to the parting plane. Bullet's iterative ones round off edges and are centimetres out
// against a street-long box, which a walking character would feel and a decal would show.

namespace engine {

/// Everything within `radius` of a line: a point, a sphere or a capsule. Every query is made with one.
struct Probe {
    static Probe Sphere(Vec3 center, float radius) { return {center, center, radius}; }

    Probe Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
    Bounds GetBounds() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }

    Vec3 a;
    Vec3 b;
    float radius = 0.0f;
};

/// The place of a surface that is nearest to a probe, or that a moving probe meets.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;           ///< Out of the surface, towards the probe.
    float distance = 0.0f; ///< The gap, negative for an overlap; after a sweep, the way travelled.
};

using Triangle = std::array<Vec3, 3>;

SurfacePoint GapToBox(const Probe& probe, Vec3 extents);
SurfacePoint GapToCapsule(const Probe& probe, Vec3 tip, float radius);
SurfacePoint GapToTriangle(const Probe& probe, const Triangle& triangle);
/// The normal of the side that looks along `towards`.
Vec3 FaceNormal(const Triangle& triangle, Vec3 towards);

/// What a sweep makes of a shape that it overlaps from the start.
enum class StartInside {
    Skip,
    Block ///< It may leave or slide along, but go no deeper.
};

/// A probe moving in a straight line.
struct Sweep {
    /// Gaps below this are touches.
    static constexpr float Tolerance = 1e-4f;

    /// Where it first touches the convex shape that `gapTo` measures. Each round advances to the plane that parts
    /// the two, so it never overshoots, and lands on a face in one.
    template <class GapTo>
    std::optional<SurfacePoint> Against(GapTo gapTo) const {
        constexpr int MaxRounds = 32;
        SurfacePoint gap = gapTo(probe);
        if (gap.distance < -Tolerance && startInside == StartInside::Skip) {
            return std::nullopt;
        }
        float travelled = 0.0f;
        for (int round = 0; round < MaxRounds; ++round) {
            const float approach = -Dot(gap.normal, direction);
            if (approach <= Tolerance) {
                return std::nullopt;
            }
            if (gap.distance <= Tolerance) {
                break;
            }
            travelled += gap.distance / approach;
            if (travelled > range + Tolerance) {
                return std::nullopt;
            }
            gap = gapTo(probe.Moved(direction * travelled));
            if (gap.distance <= Tolerance) {
                break;
            }
        }
        return SurfacePoint{gap.point, gap.normal, std::min(travelled, range)};
    }

    Probe probe;
    Vec3 direction; ///< Of unit length.
    float range = 0.0f;
    StartInside startInside = StartInside::Skip;
};

} // namespace engine
