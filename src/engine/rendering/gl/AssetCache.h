#pragma once

#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/gl/Device.h"

#include <array>
#include <unordered_map>

namespace engine {
class MeshRenderer;
}

namespace engine::gl {

/// Quality settings coarsen the textures of the scene, but never the interface's.
enum class TextureUse { Scene, Interface };

/// The device's copies of meshes and textures: made at first use, renewed when the asset changes, and freed when it
/// is gone.
class AssetCache {
public:
    AssetCache();

    /// Frees what is no longer needed, and takes on the quality settings.
    void BeginFrame();

    const Geometry& GeometryOf(const Mesh& mesh);
    /// The renderer's mesh, deformed by its blend-shape weights.
    const Geometry& GeometryOf(const MeshRenderer& renderer);
    /// Whether the renderer's blend-shape weights change its mesh, which then has a copy of its own.
    static bool Deforms(const MeshRenderer& renderer);
    void Bind(Unit unit, const Texture& texture, TextureUse use);
    const RenderTarget& TargetOf(const RenderTexture& texture);

    std::size_t Bytes() const;

private:
    struct MeshCopy {
        MeshCopy();

        Lifetime owner;
        ObjectId mesh = 0;
        std::uint32_t revision = 0;
        std::vector<float> weights;
        Geometry geometry;
    };
    struct TextureCopy {
        Lifetime owner;
        std::uint32_t revision = 0;
        std::size_t bytes = 0;
        TextureHandle texture;
    };
    struct TargetCopy {
        Lifetime owner;
        RenderTarget target{RenderTarget::Holds::ColorAndDepth};
    };

    GLuint NameOf(const Texture& texture);
    GLuint Sampler(TextureUse use, TextureFilter filter, TextureWrap wrap) const;
    void ConfigureSamplers();

    std::unordered_map<ObjectId, MeshCopy> meshes;
    std::unordered_map<ObjectId, TextureCopy> textures;
    std::unordered_map<ObjectId, TargetCopy> targets;
    std::vector<MeshVertex> deformed;

    std::array<SamplerHandle, 8> samplers; ///< One for each use, filter and wrap.
    float highestAnisotropy = 1.0f;
    float anisotropy = 0.0f;
    int textureLimit = 0;
};

} // namespace engine::gl
