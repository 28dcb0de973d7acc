#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

class Transform;

/// A position and a rotation, without scale.
struct RigidPose {
    static RigidPose Of(const Transform& transform);

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
    RigidPose Inverted() const { return {ToLocal(Vec3()), glm::conjugate(rotation)}; }
    RigidPose operator*(const RigidPose& local) const { return {ToWorld(local.position), rotation * local.rotation}; }
    bool operator==(const RigidPose&) const = default;

    Vec3 position;
    Quat rotation;
};

/// A collider's geometry in metres, about its own centre.
struct Shape {
    enum class Kind { Box, Capsule, Triangles };

    static Shape Box(Vec3 center, Vec3 size);
    /// `axis` is 0, 1 or 2. Below twice the radius, the height makes it a sphere.
    static Shape Capsule(Vec3 center, float radius, float height, int axis);
    static Shape Triangles(std::vector<Vec3> vertices, std::vector<int> indices, Vec3 scale);

    /// The radius of a sphere about the centre that it surely holds.
    float InnerRadius() const;
    /// Adds three corners for each triangle of its surface. Round shapes are given as eight-sided prisms.
    void AppendTriangles(const RigidPose& pose, std::vector<Vec3>& corners) const;

    Kind kind = Kind::Box;
    Vec3 center;  ///< From the object's origin.
    Vec3 extents; ///< Half the size of the box around it.

    int axis = 1;
    Vec3 tip; ///< A capsule is everything within `radius` of the line from `-tip` to `tip`.
    float radius = 0.0f;

    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

} // namespace engine
