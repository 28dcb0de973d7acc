#include "engine/rendering/gl/MeshStream.h"

namespace engine::gl {
namespace {

Geometry LayoutFor(MeshStream::Carries carries, GLsizei surfaceStride, std::size_t tint, std::size_t emission) {
    if (carries == MeshStream::Carries::Positions) {
        return {sizeof(Vec3), {{0, 3, 0}}};
    }
    return {surfaceStride,
            {{0, 3, 0},
             {1, 3, sizeof(Vec3)},
             {2, 4, 2 * sizeof(Vec3), GL_UNSIGNED_BYTE},
             {3, 2, 2 * sizeof(Vec3) + sizeof(Color32)},
             {4, 1, 2 * sizeof(Vec3) + sizeof(Color32) + sizeof(Vec2)},
             {FirstInstanceLocation + 3, 4, tint},
             {FirstInstanceLocation + 4, 4, emission}}};
}

} // namespace

MeshStream::MeshStream(Carries carries)
    : carries(carries),
      geometry(
          LayoutFor(carries, sizeof(SurfaceVertex), offsetof(SurfaceVertex, tint), offsetof(SurfaceVertex, emission))) {
    static_assert(offsetof(SurfaceVertex, glow) == 2 * sizeof(Vec3) + sizeof(Color32) + sizeof(Vec2));
}

bool MeshStream::Takes(const Drawable& drawable) {
    return drawable.mesh != nullptr && drawable.mesh->Vertices().size() <= MostVertices;
}

void MeshStream::Clear() {
    surfaces.clear();
    positions.clear();
    indices.clear();
}

void MeshStream::Add(const Drawable& drawable) {
    const std::array<Vec4, 3>& rows = drawable.instance.rows;
    const auto place = [&](Vec3 point) {
        const Vec4 local(point, 1.0f);
        return Vec3(Dot(rows[0], local), Dot(rows[1], local), Dot(rows[2], local));
    };
    const auto first = static_cast<std::uint32_t>(carries == Carries::Surfaces ? surfaces.size() : positions.size());
    if (carries == Carries::Positions) {
        for (const MeshVertex& vertex : drawable.mesh->Vertices()) {
            positions.push_back(place(vertex.position));
        }
    } else {
        // The cofactors keep normals square to their faces under uneven scale, as the shader's own do.
        const std::array<Vec3, 3> cofactors{Cross(Vec3(rows[1]), Vec3(rows[2])), Cross(Vec3(rows[2]), Vec3(rows[0])),
                                            Cross(Vec3(rows[0]), Vec3(rows[1]))};
        for (const MeshVertex& vertex : drawable.mesh->Vertices()) {
            const Vec3 normal(Dot(vertex.normal, cofactors[0]), Dot(vertex.normal, cofactors[1]),
                              Dot(vertex.normal, cofactors[2]));
            surfaces.push_back({place(vertex.position), normal, vertex.color, vertex.uv, vertex.glow,
                                drawable.instance.color, drawable.instance.emission});
        }
    }
    for (const std::uint32_t index : drawable.mesh->Indices()) {
        indices.push_back(first + index);
    }
}

void MeshStream::Upload() {
    if (carries == Carries::Surfaces) {
        geometry.Set<SurfaceVertex>(surfaces, indices, GL_STREAM_DRAW);
    } else {
        geometry.Set<Vec3>(positions, indices, GL_STREAM_DRAW);
    }
}

void MeshStream::Bind() const {
    geometry.Bind();
    for (GLuint row = 0; row < 3; ++row) {
        const Vec4 identity(row == 0, row == 1, row == 2, 0.0f);
        glVertexAttrib4f(FirstInstanceLocation + row, identity.x, identity.y, identity.z, identity.w);
    }
}

} // namespace engine::gl
