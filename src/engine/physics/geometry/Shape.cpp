/*
 * Builds the geometry of boxes, capsules and meshes, and lists their surfaces as world-space
 * triangles. The factories settle the sizes once, with a least extent, and move mesh vertices
 * about the centre of their bounds, so that `center` and `extents` mean the same for each kind.
 */
#include "engine/physics/geometry/Shape.h"

#include "engine/objects/Transform.h"

#include <algorithm>

namespace engine {
namespace {

/// Nothing is thinner, so that an object scaled to nothing still has a mass and a surface.
constexpr float LeastExtent = 0.001f;

/// A prism from end to end of `axis`, whose `sides` side faces touch the ellipse that `extents` gives across it, so
/// that it holds a round shape.
void AppendPrism(const RigidPose& pose, Vec3 extents, int axis, int sides, std::vector<Vec3>& corners) {
    const float step = 2.0f * Pi / static_cast<float>(sides);
    const auto corner = [&](int side, float end) {
        // The half step puts corners between the axes. With four sides the first is at 45 degrees,
        // and dividing by its cosine gives (1, 1), a box's true corner. With eight, corners stand
        // out by about 8 percent.
        const float angle = (static_cast<float>(side) + 0.5f) * step;
        Vec3 unit;
        unit[axis] = end;
        unit[(axis + 1) % 3] = std::cos(angle) / std::cos(step / 2.0f);
        unit[(axis + 2) % 3] = std::sin(angle) / std::cos(step / 2.0f);
        return pose.ToWorld(unit * extents);
    };
    for (int i = 0; i < sides; ++i) {
        corners.insert(corners.end(), {corner(i, -1), corner(i + 1, -1), corner(i + 1, 1)});
        corners.insert(corners.end(), {corner(i, -1), corner(i + 1, 1), corner(i, 1)});
    }
    // The two caps wind in opposite ways, so that both face outwards.
    for (int i = 1; i + 1 < sides; ++i) {
        corners.insert(corners.end(), {corner(0, 1), corner(i, 1), corner(i + 1, 1)});
        corners.insert(corners.end(), {corner(0, -1), corner(i + 1, -1), corner(i, -1)});
    }
}

} // namespace

RigidPose RigidPose::Of(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

Shape Shape::Box(Vec3 center, Vec3 size) {
    // A size of (2, 0, -4) gives extents of (1, 0.001, 2).
    return {.kind = Kind::Box, .center = center, .extents = glm::max(glm::abs(size) * 0.5f, LeastExtent)};
}

Shape Shape::Capsule(Vec3 center, float radius, float height, int axis) {
    Shape shape{.kind = Kind::Capsule, .center = center, .axis = axis, .radius = std::max(radius, LeastExtent)};
    // Height 2 and radius 0.5 give a tip of 0.5 and an extent of 1. Height 0.6 would give -0.2, so
    // the tip becomes 0.
    shape.tip[axis] = std::max(height * 0.5f - shape.radius, 0.0f);
    shape.extents = shape.tip + shape.radius;
    return shape;
}

Shape Shape::Triangles(std::vector<Vec3> vertices, std::vector<int> indices, Vec3 scale) {
    // Vertices without indices are dropped. Below, at least one vertex is taken for granted.
    if (indices.empty()) {
        return {.kind = Kind::Triangles};
    }
    Bounds bounds{vertices.front() * scale, vertices.front() * scale};
    for (Vec3& vertex : vertices) {
        vertex *= scale;
        bounds.Encapsulate(vertex);
    }
    for (Vec3& vertex : vertices) {
        vertex -= bounds.Center();
    }
    return {.kind = Kind::Triangles,
            .center = bounds.Center(),
            .extents = glm::max(bounds.Extents(), LeastExtent),
            .vertices = std::move(vertices),
            .indices = std::move(indices)};
}

float Shape::InnerRadius() const {
    return std::min({extents.x, extents.y, extents.z}) * (kind == Kind::Triangles ? 0.5f : 1.0f);
}

void Shape::AppendTriangles(const RigidPose& pose, std::vector<Vec3>& corners) const {
    if (kind != Kind::Triangles) {
        // Boxes and capsules have no indices, so the loop below adds nothing to their prism.
        AppendPrism(pose, extents, axis, kind == Kind::Box ? 4 : 8, corners);
    }
    for (const int index : indices) {
        corners.push_back(pose.ToWorld(vertices[index]));
    }
}

} // namespace engine
