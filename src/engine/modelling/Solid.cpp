/*
 * Holds a model as separate polygons, changes them and finally writes them out as a triangle mesh.
 * No normal is stored: it follows from the order of a face's corners whenever it is needed, so
 * moving corners needs no upkeep, but a mirroring must reverse that order. Blend shapes travel
 * with the corners as offsets from the rest position, and `WriteTo` turns them into offsets of
 * positions and normals.
 */
#include "engine/modelling/Solid.h"

#include "engine/modelling/Notation.h"

#include <algorithm>
#include <iterator>

namespace engine::modelling {
namespace {

constexpr float NoArea = 1e-12f;

Vec3 OffsetOf(const Corner& corner, std::size_t blendShape) {
    return blendShape < corner.blendOffsets.size() ? corner.blendOffsets[blendShape] : Vec3();
}

/// Twice a polygon's area, as a vector along its normal.
template <class Position>
Vec3 AreaThrough(const std::vector<Corner>& points, Position position) {
    Vec3 area;
    for (std::size_t i = 2; i < points.size(); ++i) {
        // Adds up a fan of triangles from the first corner. A unit square gives 1 + 1 = 2; fewer
        // than three corners give 0, which is how `AddFace` gets rid of them.
        area += Cross(position(points[i - 1]) - position(points[0]), position(points[i]) - position(points[0]));
    }
    return area;
}

Vec3 AreaOf(const Face& face) {
    return AreaThrough(face.corners, [](const Corner& corner) { return corner.position; });
}

/// `Normalized` would take the area of a small face for zero.
Vec3 DirectionOfArea(Vec3 area) {
    return Length(area) > NoArea ? area / Length(area) : Axis::Up;
}

void AppendOffsets(BlendShape& shape, std::size_t index, const Face& face, Vec3 restNormal) {
    // Takes the normal anew from the moved corners, since a blend shape may tilt the face. One
    // entry per corner keeps the offsets in step with the vertices in `WriteTo`.
    const Vec3 area = AreaThrough(face.corners, [&](const Corner& c) { return c.position + OffsetOf(c, index); });
    for (const Corner& corner : face.corners) {
        shape.positionOffsets.push_back(OffsetOf(corner, index));
        shape.normalOffsets.push_back(DirectionOfArea(area) - restNormal);
    }
}

} // namespace

Vec3 Face::Normal() const {
    return DirectionOfArea(AreaOf(*this));
}

void Face::Paint(const Color& color) {
    for (Corner& corner : corners) {
        corner.color = color;
    }
}

void Solid::AddFace(const std::vector<Vec3>& points, int band) {
    Face face;
    face.band = band;
    face.corners.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Compares round the end as well, so a last point that repeats the first is dropped too.
        if (!Approximately(points[i], points[(i + 1) % points.size()])) {
            face.corners.emplace_back().position = points[i];
        }
    }
    if (Length(AreaOf(face)) > NoArea) {
        faces.push_back(std::move(face));
    }
}

void Solid::Append(Solid other) {
    faces.insert(faces.end(), std::move_iterator(other.faces.begin()), std::move_iterator(other.faces.end()));
}

Bounds Solid::GetBounds() const {
    // Starts from a real corner, as starting from the origin would stretch the bounds to it. A
    // solid without faces gets empty bounds at the origin.
    Bounds bounds = Bounds::FromCenter(faces.empty() ? Vec3() : faces.front().corners.front().position, Vec3());
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            bounds.Encapsulate(corner.position);
        }
    }
    return bounds;
}

void Solid::Apply(const Mat4& matrix) {
    ForEachCorner([&](Corner& corner) {
        corner.position = matrix * Vec4(corner.position, 1.0f);
        for (Vec3& offset : corner.blendOffsets) {
            // An offset is a difference between two positions, so w is 0 and the translation
            // leaves it alone.
            offset = matrix * Vec4(offset, 0.0f);
        }
    });
    // A negative determinant means that the matrix mirrors, which would leave the faces looking
    // inwards.
    if (Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0.0f) {
        TurnInsideOut();
    }
}

void Solid::Move(Vec3 offset) {
    ForEachCorner([&](Corner& corner) { corner.position += offset; });
}

void Solid::TurnInsideOut() {
    for (Face& face : faces) {
        std::ranges::reverse(face.corners);
    }
}

void Solid::Taper(Vec3 axis, Vec2 endScale, Vec2 endShift) {
    const int along = AxisIndex(axis);
    const int across[] = {along == 0 ? 1 : 0, along == 2 ? 1 : 2};
    const Bounds bounds = GetBounds();
    ForEachCorner([&](Corner& corner) {
        // Runs from 0 at the low end to 1 at the high end, and is flipped below if the axis points
        // the other way.
        const float share = InverseLerp(bounds.min[along], bounds.max[along], corner.position[along]);
        const float t = axis[along] > 0.0f ? share : 1.0f - share;
        for (int i = 0; i < 2; ++i) {
            float& value = corner.position[across[i]];
            // Scales about the origin, not the middle of the solid. Halfway along, a scale of 0.5
            // and a shift of 0.2 take 1 to 1 * 0.75 + 0.1 = 0.85.
            value = value * Lerp(1.0f, endScale[i], t) + endShift[i] * t;
        }
    });
    // A scale of 0 can shrink the faces at that end to nothing.
    std::erase_if(faces, [](const Face& face) { return Length(AreaOf(face)) <= NoArea; });
}

void Solid::Roughen(Vec3 amount, Seed seed) {
    // Only a triangle stays flat whatever happens to its corners.
    std::vector<Face> triangles;
    for (const Face& face : faces) {
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            triangles.push_back({{face.corners[0], face.corners[i - 1], face.corners[i]}, face.glow, face.band});
        }
    }
    faces = std::move(triangles);
    // The shift depends on the position alone, so corners of different faces at one place move
    // together and no gap opens.
    ForEachCorner([&](Corner& corner) { corner.position += seed.At(corner.position).InCube() * amount; });
}

void Solid::AddBlend(std::size_t index, const Mat4& matrix) {
    ForEachCorner([&](Corner& corner) {
        corner.blendOffsets.resize(std::max(corner.blendOffsets.size(), index + 1));
        Vec3& offset = corner.blendOffsets[index];
        // Builds on the offset already there, so several matrices for one index act in turn. A
        // corner at 1, moved by 2 and then scaled by 3, ends at 9 and stores 8.
        offset = Vec3(matrix * Vec4(corner.position + offset, 1.0f)) - corner.position;
    });
}

void Solid::ProjectUv(const Rect& area) {
    const Bounds bounds = GetBounds();
    // A flat solid has no extent along one axis; the lower limit avoids a division by 0.
    const Vec3 size = glm::max(bounds.Size(), VectorEpsilon);
    for (Face& face : faces) {
        const Vec3 normal = face.Normal();
        const int axis = AxisIndex(normal);
        // From these sides, the horizontal axis runs from right to left for the viewer, and the
        // picture would appear mirrored.
        const bool reversed = axis == 2 ? normal.z > 0.0f : normal[axis] < 0.0f;
        for (Corner& corner : face.corners) {
            const Vec3 share = (corner.position - bounds.min) / size;
            const float u = axis == 0 ? share.z : share.x;
            corner.uv = area.Min() + Vec2(reversed ? 1.0f - u : u, axis == 1 ? share.z : share.y) * area.Size();
        }
    }
}

void Solid::WriteTo(Mesh& mesh, const std::vector<std::string>& blendShapeNames) const {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> shapes;
    for (const std::string& name : blendShapeNames) {
        shapes.emplace_back().name = name;
    }
    for (const Face& face : faces) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Vec3 normal = face.Normal();
        for (const Corner& corner : face.corners) {
            // Corners are not shared between faces, because each face needs its own normal to look
            // flat.
            vertices.push_back({corner.position, normal, Color32::From(corner.color), corner.uv, face.glow});
        }
        for (std::uint32_t i = 2; i < face.corners.size(); ++i) {
            // A fan, which relies on the face being convex: four corners from vertex 4 on give (4,
            // 5, 6) and (4, 6, 7).
            indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            AppendOffsets(shapes[i], i, face, normal);
        }
    }
    mesh.SetGeometry(std::move(vertices), std::move(indices), std::move(shapes));
}

} // namespace engine::modelling
