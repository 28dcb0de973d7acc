#pragma once

#include "engine/rendering/gl/DrawQueue.h"

namespace engine::gl {

/// Whence a pass sees what it draws: from a point, as a camera does, or along a direction, as the shadow map does.
struct Sight {
    Vec3 eye;
    Vec3 direction; ///< Of sight, for a pass that sees from no point.
    bool fromPoint = true;

    static Sight From(Vec3 eye) { return {eye, {}, true}; }
    static Sight Along(Vec3 direction) { return {{}, direction, false}; }
    /// From a point of the world towards whoever sees it.
    Vec3 Back(Vec3 point) const { return fromPoint ? eye - point : -direction; }
};

/// Small meshes moved into the world on the processor and drawn together in one call. A figure of a dozen little
/// meshes in one look then costs one call where it cost a dozen. The stream is built anew for each pass, and leaves
/// out the faces that the pass would cull: the device then never shades their corners.
class MeshStream {
public:
    /// What each vertex holds: all that the surface shader reads, or only the position that a shadow needs.
    enum class Carries { Surfaces, Positions };

    explicit MeshStream(Carries carries);

    /// Whether moving the drawable's vertices costs less than a call of its own: a mesh of up to `MostVertices`.
    static bool Takes(const Drawable& drawable);
    static constexpr std::size_t MostVertices = 400;

    /// Empties the stream for a pass that sees from `sight`.
    void Clear(const Sight& sight);
    /// Appends the drawable's triangles, which must be a mesh that `Takes`, in the place and colours of its instance:
    /// those that its look shows from the pass's sight.
    void Add(const Drawable& drawable, const Look& look);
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

    /// Adds the mesh's vertex unless it is in the stream already, and gives its index there.
    std::uint32_t Take(const Drawable& drawable, std::uint32_t index, const std::array<Vec3, 3>& cofactors);

    static constexpr std::uint32_t Unplaced = ~std::uint32_t(0);

    Carries carries;
    Sight sight;
    /// For each vertex of the mesh being added, its index in the stream, or `Unplaced`.
    std::array<std::uint32_t, MostVertices> placed{};
    /// The vertices of the mesh being added, in the world.
    std::array<Vec3, MostVertices> world{};
    std::vector<SurfaceVertex> surfaces;
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    Geometry geometry;
};

} // namespace engine::gl
