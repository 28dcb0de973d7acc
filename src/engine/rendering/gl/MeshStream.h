#pragma once

#include "engine/rendering/gl/DrawQueue.h"

namespace engine::gl {

/// Small meshes moved into the world on the processor and drawn together in one call. A figure of a dozen little
/// meshes in one look then costs one call where it cost a dozen. The stream is built anew for each pass.
class MeshStream {
public:
    /// What each vertex holds: all that the surface shader reads, or only the position that a shadow needs.
    enum class Carries { Surfaces, Positions };

    explicit MeshStream(Carries carries);

    /// Whether moving the drawable's vertices costs less than a call of its own: a mesh of up to `MostVertices`.
    static bool Takes(const Drawable& drawable);
    static constexpr std::size_t MostVertices = 400;

    void Clear();
    /// Appends the drawable's triangles, which must be a mesh that `Takes`, in the place and colours of its instance.
    void Add(const Drawable& drawable);
    /// Of all that was added since `Clear`.
    std::size_t IndexCount() const { return indices.size(); }
    /// Hands what was added to the device.
    void Upload();
    /// Binds the stream for shaders that read an instance, as one instance that leaves it where it is.
    void Bind() const;

    std::size_t Bytes() const { return geometry.Bytes(); }

private:
    /// A mesh's vertex with its instance's colour and emission.
    struct SurfaceVertex {
        Vec3 position;
        Vec3 normal;
        Color32 color;
        Vec2 uv;
        float glow;
        Vec4 tint;
        Vec4 emission;
    };

    Carries carries;
    std::vector<SurfaceVertex> surfaces;
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    Geometry geometry;
};

} // namespace engine::gl
