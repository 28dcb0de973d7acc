/*
 * Builds a graphic's triangles as vertices and indices, from quads or from another mesh cut along
 * a line. Everything is appended, so a mesh has to be cleared before it is rebuilt.
 */
#include "engine/ui/UiMesh.h"

#include "engine/math/Rects.h"

namespace engine {
namespace {

UiMesh::Vertex Between(const UiMesh::Vertex& a, const UiMesh::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.texel, b.texel, t), Lerp(a.color, b.color, t), a.edge, a.softness};
}

} // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(const Rect& rect, const Rect& texels, Color bottom, Color top, float edge, float softness) {
    const std::size_t first = vertices.size();
    // Bottom left, top left, top right, bottom right: the two triangles share the diagonal from
    // the first corner to the third.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back(
            {PointIn(rect, corner), PointIn(texels, corner), corner.y > 0 ? top : bottom, edge, softness});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    for (const std::size_t index : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(index));
    }
}

// The source must be a different mesh, since growing this one's lists would invalidate the
// references into them.
void UiMesh::AddCut(const UiMesh& source, Vec2 point, Vec2 normal) {
    for (std::size_t triangle = 0; triangle < source.indices.size(); triangle += 3) {
        const std::size_t first = vertices.size();
        for (std::size_t side = 0; side < 3; ++side) {
            const Vertex& from = source.vertices[source.indices[triangle + side]];
            const Vertex& to = source.vertices[source.indices[triangle + (side + 1) % 3]];
            const float fromHeight = Dot(from.position - point, normal);
            const float toHeight = Dot(to.position - point, normal);
            if (fromHeight > 0.0f) {
                vertices.push_back(from);
            }
            // The side crosses the line, so the heights differ and the divisor is not zero.
            // Heights of 3 and -1 give t = 3 / 4.
            if ((fromHeight > 0.0f) != (toHeight > 0.0f)) {
                vertices.push_back(Between(from, to, fromHeight / (fromHeight - toHeight)));
            }
        }
        // A cut triangle leaves no corners, three or four, which the fan turns into none, one or
        // two triangles in the same winding.
        for (std::size_t last = first + 2; last < vertices.size(); ++last) {
            AddTriangle(first, last - 1, last);
        }
    }
}

} // namespace engine
