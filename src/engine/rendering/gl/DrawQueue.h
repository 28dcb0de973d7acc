#pragma once

#include "engine/rendering/TriangleRenderer.h"
#include "engine/rendering/gl/AssetCache.h"

namespace engine::gl {

/// The part of a material that things must share to be drawn in one call.
struct Look {
    const Texture* texture = nullptr;
    const Texture* emissionTexture = nullptr;
    Vec4 tiling;
    float glow = 0.0f;
    float gloss = 0.0f;
    BlendMode blend = BlendMode::Opaque;
    int order = 0;
    bool lit = false;
    bool vertexColors = false;
    bool fog = false;
    bool doubleSided = false;
    bool decal = false;
    bool graded = false; ///< Has emission, or a saturation other than 1.
    bool receiveShadows = false;
    bool mirrored = false;

    bool operator==(const Look&) const = default;
};

/// The part that may differ within one call.
struct Instance {
    std::array<Vec4, 3> rows; ///< Of the matrix into the world.
    Vec4 color;
    Vec4 emission; ///< w is the saturation.

    bool operator==(const Instance&) const = default;
};

/// One thing to draw in this frame: a mesh, or an effect that has yet to build its triangles.
struct Drawable {
    Bounds bounds;
    Instance instance;
    const Geometry* geometry = nullptr;
    const Mesh* mesh = nullptr; ///< Whose vertices `geometry` holds as they are; null for an effect or a blend shape.
    TriangleRenderer* effect = nullptr;
    ObjectId shape = 0; ///< Equal for equal geometry, and the same in every run.
    int look = 0;
    int layer = 0;
    bool castShadows = false;
};

/// Everything that the scene's renderers want drawn, gathered once a frame for all cameras and shadow maps.
class DrawQueue {
public:
    void Gather(AssetCache& cache);

    std::span<const Drawable> Drawables() const { return drawables; }
    const Look& LookOf(const Drawable& drawable) const { return looks[drawable.look]; }

private:
    Drawable& Add(const Renderer& renderer, const Mat4& pose, Color tint, Look look);
    Drawable& AddMesh(const MeshRenderer& renderer, const Mesh& mesh, const Mat4& pose, Color tint);

    std::vector<Drawable> drawables;
    std::vector<Look> looks;
};

/// Where the surface and shadow shaders read an instance: three rows of its matrix, its colour, its emission.
constexpr GLuint FirstInstanceLocation = 5;

/// The instances of one pass, on the device.
class InstanceBuffer {
public:
    void Clear() { instances.clear(); }
    /// Gives its index.
    int Add(const Instance& instance);
    int Count() const { return static_cast<int>(instances.size()); }
    void Upload() const;
    /// Binds the geometry, with its instances starting at `first`.
    void Bind(const Geometry& geometry, int first) const;

private:
    std::vector<Instance> instances;
    BufferHandle buffer;
};

/// Sets which faces the look shows.
void SetCulling(const Look& look);

} // namespace engine::gl
