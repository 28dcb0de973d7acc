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

/// Of a face seen so nearly edge-on that the device might still count it as turned towards the eye: the sine of the
/// angle between its plane and the line of sight.
constexpr float EdgeOnTolerance = 1e-4f;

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

void MeshStream::Clear(const Sight& newSight) {
    sight = newSight;
    surfaces.clear();
    positions.clear();
    indices.clear();
}

void MeshStream::Add(const Drawable& drawable, const Look& look) {
    const std::vector<MeshVertex>& vertices = drawable.mesh->Vertices();
    const std::array<Vec4, 3>& rows = drawable.instance.rows;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec4 local(vertices[i].position, 1.0f);
        world[i] = Vec3(Dot(rows[0], local), Dot(rows[1], local), Dot(rows[2], local));
        placed[i] = Unplaced;
    }
    // The cofactors keep normals square to their faces under uneven scale, as the shader's own do.
    const std::array<Vec3, 3> cofactors{Cross(Vec3(rows[1]), Vec3(rows[2])), Cross(Vec3(rows[2]), Vec3(rows[0])),
                                        Cross(Vec3(rows[0]), Vec3(rows[1]))};
    // A mirrored instance turns its faces' corners the other way round, and the device counts its fronts so.
    const float front = look.mirrored ? -1.0f : 1.0f;
    const std::vector<std::uint32_t>& corners = drawable.mesh->Indices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = world[corners[i]];
        const Vec3 facing = Cross(world[corners[i + 1]] - a, world[corners[i + 2]] - a) * front;
        const Vec3 back = sight.Back(a);
        const float toward = Dot(facing, back);
        // One seen almost edge-on is kept, and left to the device to cull or not.
        if (!look.doubleSided && toward < 0.0f &&
            toward * toward > EdgeOnTolerance * EdgeOnTolerance * Dot(facing, facing) * Dot(back, back)) {
            continue;
        }
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            indices.push_back(Take(drawable, corners[corner], cofactors));
        }
    }
}

std::uint32_t MeshStream::Take(const Drawable& drawable, std::uint32_t index, const std::array<Vec3, 3>& cofactors) {
    std::uint32_t& inStream = placed[index];
    if (inStream != Unplaced) {
        return inStream;
    }
    if (carries == Carries::Positions) {
        inStream = static_cast<std::uint32_t>(positions.size());
        positions.push_back(world[index]);
        return inStream;
    }
    const MeshVertex& vertex = drawable.mesh->Vertices()[index];
    const Vec3 normal(Dot(vertex.normal, cofactors[0]), Dot(vertex.normal, cofactors[1]),
                      Dot(vertex.normal, cofactors[2]));
    inStream = static_cast<std::uint32_t>(surfaces.size());
    surfaces.push_back({world[index], normal, vertex.color, vertex.uv, vertex.glow, drawable.instance.color,
                        drawable.instance.emission});
    return inStream;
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
