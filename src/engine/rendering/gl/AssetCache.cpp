/*
 * Keeps device copies of meshes, textures and render targets in maps keyed by object id. Each
 * lookup finds or creates the copy, compares its revision or size with the asset's and uploads
 * again only on a difference. BeginFrame drops the copies whose owners are gone and sets up the
 * samplers, so it has to run before the first Bind. References handed out stay valid while further
 * copies are added, but not once BeginFrame has dropped their entry.
 */
#include "engine/rendering/gl/AssetCache.h"

#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Quality.h"

#include <GLES2/gl2ext.h>

#include <algorithm>

namespace engine::gl {
namespace {

// A new entry starts at revision 0, while a texture's own count starts at 1, so the first
// comparison already asks for an upload. The lifetime stored here is what FreeOrphans checks
// later.
template <class Copies>
auto& CopyFor(Copies& copies, const Object& owner) {
    auto& copy = copies[owner.Id()];
    copy.owner = owner.GetLifetime();
    return copy;
}

template <class Copies>
void FreeOrphans(Copies& copies) {
    std::erase_if(copies, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
}

void Deform(const Mesh& mesh, std::span<const float> weights, std::vector<MeshVertex>& vertices) {
    vertices = mesh.Vertices();
    // Weights are percentages: 50 adds half of each offset, and several shapes add up. Weights
    // without a shape, and shapes without a weight, are passed over. Each shape used must have an
    // offset for every vertex.
    for (std::size_t index = 0; index < std::min(weights.size(), mesh.BlendShapes().size()); ++index) {
        const BlendShape& shape = mesh.BlendShapes()[index];
        const float share = weights[index] / 100.0f;
        for (std::size_t i = 0; share != 0.0f && i < vertices.size(); ++i) {
            vertices[i].position += shape.positionOffsets[i] * share;
            vertices[i].normal += shape.normalOffsets[i] * share;
        }
    }
}

} // namespace

// The first number of each entry is the attribute's location, which has to agree with the vertex
// shaders. The colour's bytes reach the shader as 0 to 1, because Attribute::Point normalises
// whatever is not a float.
AssetCache::MeshCopy::MeshCopy()
    : geometry(sizeof(MeshVertex), {{0, 3, offsetof(MeshVertex, position)},
                                    {1, 3, offsetof(MeshVertex, normal)},
                                    {2, 4, offsetof(MeshVertex, color), GL_UNSIGNED_BYTE},
                                    {3, 2, offsetof(MeshVertex, uv)},
                                    {4, 1, offsetof(MeshVertex, glow)}}) {}

AssetCache::AssetCache() {
    // The software renderer's anisotropic filter halves the frame rate of a textured view, and where a surface runs
    // to the horizon its texture's slopes can grow without bound, so that one pixel takes seconds to filter.
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Without the extension the highest value stays 1, which also tells ConfigureSamplers to leave
    // the parameter alone.
    if (!FillsOnProcessor() && extensions.find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &highestAnisotropy);
    }
}

void AssetCache::BeginFrame() {
    FreeOrphans(meshes);
    FreeOrphans(textures);
    FreeOrphans(targets);

    const Quality& quality = Quality::Current();
    const float wanted = quality.anisotropy == Anisotropy::Disabled ? 1.0f
                         : quality.anisotropy == Anisotropy::Forced
                             ? highestAnisotropy
                             : Clamp(static_cast<float>(quality.anisotropyLevel), 1.0f, highestAnisotropy);
    // The stored value starts at 0 and the wanted one is at least 1, so the first frame always
    // configures the samplers. A level of 16 on a device that allows 8 gives 8.
    if (wanted != anisotropy || quality.textureLimit != textureLimit) {
        anisotropy = wanted;
        textureLimit = quality.textureLimit;
        ConfigureSamplers();
    }
}

void AssetCache::ConfigureSamplers() {
    for (const TextureWrap wrap : {TextureWrap::Clamp, TextureWrap::Repeat}) {
        for (const TextureUse use : {TextureUse::Scene, TextureUse::Interface}) {
            const GLuint smooth = Sampler(use, TextureFilter::Smooth, wrap);
            const GLuint nearest = Sampler(use, TextureFilter::Nearest, wrap);
            const bool scene = use == TextureUse::Scene;
            // The scene blends between two mip levels; the interface takes the nearer one. The
            // smooth samplers' magnification needs no call, as linear is OpenGL's default.
            glSamplerParameteri(smooth, GL_TEXTURE_MIN_FILTER,
                                scene ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
            glSamplerParameteri(nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
            glSamplerParameteri(nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            // Setting this parameter without the extension would be an OpenGL error.
            if (scene && highestAnisotropy > 1.0f) {
                glSamplerParameterf(smooth, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
            }
            for (const GLuint sampler : {smooth, nearest}) {
                const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, mode);
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, mode);
                // Levels finer than the limit are never sampled: with a limit of 1, a texture of
                // 256 pixels is seen at 128 at best.
                glSamplerParameteri(sampler, GL_TEXTURE_MIN_LOD, scene ? textureLimit : 0);
            }
        }
    }
}

GLuint AssetCache::Sampler(TextureUse use, TextureFilter filter, TextureWrap wrap) const {
    // Interface, Nearest and Clamp give 1 * 4 + 1 * 2 + 0 = 6. This relies on each enum having two
    // values, numbered 0 and 1.
    return samplers[static_cast<int>(use) * 4 + static_cast<int>(filter) * 2 + static_cast<int>(wrap)];
}

const Geometry& AssetCache::GeometryOf(const Mesh& mesh) {
    MeshCopy& copy = CopyFor(meshes, mesh);
    // The exchange records the new revision while comparing the old one, so a second call in the
    // same state uploads nothing.
    if (std::exchange(copy.revision, mesh.Revision()) != mesh.Revision()) {
        copy.geometry.Set<MeshVertex>(mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
    }
    return copy.geometry;
}

// The renderer must have a mesh. While all weights are 0 it shares the mesh's own copy.
bool AssetCache::Deforms(const MeshRenderer& renderer) {
    return !renderer.GetMesh()->BlendShapes().empty() &&
           std::ranges::any_of(renderer.BlendShapeWeights(), [](float weight) { return weight != 0.0f; });
}

const Geometry& AssetCache::GeometryOf(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    if (!Deforms(renderer)) {
        return GeometryOf(mesh);
    }
    const std::span<const float> weights = renderer.BlendShapeWeights();
    // Stored under the renderer's id, in the same map as the meshes, so that two renderers of one
    // mesh can be deformed differently.
    MeshCopy& copy = CopyFor(meshes, renderer);
    if (copy.mesh != mesh.Id() || copy.revision != mesh.Revision() || !std::ranges::equal(copy.weights, weights)) {
        copy.mesh = mesh.Id();
        copy.revision = mesh.Revision();
        copy.weights.assign(weights.begin(), weights.end());
        // The buffer is scratch space shared by all renderers, and its content matters only until
        // the upload in the next line.
        Deform(mesh, weights, deformed);
        copy.geometry.Set<MeshVertex>(deformed, mesh.Indices(), GL_DYNAMIC_DRAW);
    }
    return copy.geometry;
}

void AssetCache::Bind(Unit unit, const Texture& texture, TextureUse use) {
    BindTexture(unit, NameOf(texture), Sampler(use, texture.Filter(), texture.Wrap()));
}

GLuint AssetCache::NameOf(const Texture& texture) {
    // A texture that is drawn into has its picture on the device already, so nothing is read or
    // uploaded.
    if (const auto* drawnInto = dynamic_cast<const RenderTexture*>(&texture)) {
        return TargetOf(*drawnInto).ColorTexture();
    }
    TextureCopy& copy = CopyFor(textures, texture);
    if (std::exchange(copy.revision, texture.Revision()) != texture.Revision()) {
        std::vector<Color32> pixels;
        Guarded(texture, [&] { pixels = texture.ReadPixels(); });
        // Stays empty if reading fails or the texture has no pixels; the device's texture is then
        // left as it was. The revision is already recorded, so the attempt is not repeated until
        // the texture changes.
        if (!pixels.empty()) {
            BindTexture(UploadUnit, copy.texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.data());
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        // The mip levels add about a third: 256 by 256 pixels take 262144 bytes, counted as
        // 349525.
        copy.bytes = pixels.size() * sizeof(Color32) * 4 / 3;
    }
    return copy.texture;
}

const RenderTarget& AssetCache::TargetOf(const RenderTexture& texture) {
    RenderTarget& target = CopyFor(targets, texture).target;
    // Does nothing while the size is unchanged, so the target keeps what was drawn into it.
    target.Resize({texture.Width(), texture.Height()});
    return target;
}

std::size_t AssetCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, copy] : meshes) {
        bytes += copy.geometry.Bytes();
    }
    for (const auto& [id, copy] : textures) {
        bytes += copy.bytes;
    }
    for (const auto& [id, copy] : targets) {
        bytes += copy.target.Bytes();
    }
    return bytes;
}

} // namespace engine::gl
