#pragma once

#include "engine/modelling/Seed.h"
#include "engine/rendering/Mesh.h"

#include <vector>

namespace engine::modelling {

struct Corner {
    Vec3 position;
    Color color = Color::White;
    Vec2 uv;
    std::vector<Vec3> blendOffsets; ///< By blend shape. Those past its end leave the corner where it is.
};

/// A flat, convex polygon that runs clockwise when seen from the front.
struct Face {
    std::vector<Corner> corners;
    float glow = 0.0f;
    int band = -1; ///< Which stretch of a profile or path it covers; -1 for any other face.

    Vec3 Normal() const;
    /// Colours every corner.
    void Paint(const Color& color);
};

/// A model in the making: loose faces, each of which is shaded flat.
struct Solid {
    std::vector<Face> faces;

    /// Adds a face through the points, leaving out any that repeats its neighbour. A face without area is dropped.
    void AddFace(const std::vector<Vec3>& points, int band = -1);
    void Append(Solid other);
    Bounds GetBounds() const;

    template <class Visit>
    void ForEachCorner(Visit visit) {
        for (Face& face : faces) {
            for (Corner& corner : face.corners) {
                visit(corner);
            }
        }
    }

    /// Faces keep looking outwards even if the matrix mirrors.
    void Apply(const Mat4& matrix);
    void Move(Vec3 offset);
    void TurnInsideOut();
    /// Scales and shifts the end that `axis` points at, and what lies between in proportion. The two components are
    /// the other axes, in the order x, y, z.
    void Taper(Vec3 axis, Vec2 endScale, Vec2 endShift);
    /// Moves each corner by up to `amount` along each axis; corners that met still meet.
    void Roughen(Vec3 amount, Seed seed);
    /// Has the blend shape with that index move every corner as `matrix` would.
    void AddBlend(std::size_t index, const Mat4& matrix);
    /// Stretches `area` of a texture over each of the six sides, upright as seen from outside.
    void ProjectUv(const Rect& area);

    void WriteTo(Mesh& mesh, const std::vector<std::string>& blendShapeNames) const;
};

} // namespace engine::modelling
