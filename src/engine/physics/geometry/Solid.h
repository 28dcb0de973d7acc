#pragma once

#include "engine/physics/geometry/Proximity.h"

#include <memory>

class btBvhTriangleMeshShape;
class btCollisionShape;
class btConvexShape;
class btTriangleIndexVertexArray;

namespace engine {

/// A shape made ready for queries and for Bullet. It never changes; a resized collider gets another.
class Solid {
public:
    explicit Solid(Shape source);
    ~Solid();

    const Shape& GetShape() const { return shape; }
    /// A mesh without triangles, which touches nothing.
    bool IsEmpty() const { return shape.kind == Shape::Kind::Triangles && shape.indices.empty(); }
    /// For triangles, their hull.
    btConvexShape& Convex() const;
    btCollisionShape& Exact() const;

    Bounds BoundsAt(const RigidPose& pose) const;
    /// None if the gap is wider than `within`.
    std::optional<SurfacePoint> GapTo(const RigidPose& pose, const Probe& probe, float within) const;
    std::optional<SurfacePoint> Meet(const RigidPose& pose, const Sweep& sweep) const;
    /// Whether `other` reaches into this one's convex form.
    bool Holds(const RigidPose& pose, const Solid& other, const RigidPose& otherPose) const;

private:
    SurfacePoint GapToPrimitive(const Probe& probe) const;
    std::optional<SurfacePoint> GapToTriangles(const Probe& probe, float within) const;
    std::optional<SurfacePoint> MeetTriangles(Sweep sweep) const;

    Shape shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangleList;
    std::unique_ptr<btBvhTriangleMeshShape> triangles;
    mutable std::unique_ptr<btConvexShape> convex; ///< Made on first use: most meshes never need a hull.
};

} // namespace engine
