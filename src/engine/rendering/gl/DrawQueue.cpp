/*
 * Turns the scene's renderers into a flat list of drawables, each with the instance data that may
 * vary within one call and an index into a list of distinct looks. Scenery chunks, single meshes
 * and effects all pass through `Add`, which reuses an equal look or appends a new one, so equal
 * indices mean equal looks. For each pass, `InstanceBuffer` collects instances, which must be
 * uploaded before anything is drawn from them.
 */
#include "engine/rendering/gl/DrawQueue.h"

#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderScene.h"
#include "engine/rendering/StaticScenery.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace engine::gl {
namespace {

Look ToLook(const Material& material) {
    // Black emission drops the emission texture, so that materials which differ only in a texture
    // without effect still share a look. Alpha is ignored here.
    const bool emits = Vec3(material.emission.ToVec4()) != Vec3();
    return {.texture = material.texture.Get(),
            .emissionTexture = emits ? material.emissionTexture.Get() : nullptr,
            .tiling = Vec4(material.tiling, material.offset),
            .glow = material.glow,
            .gloss = material.gloss,
            .blend = material.blend,
            .order = material.order,
            .lit = material.lit,
            .vertexColors = material.vertexColors,
            .fog = material.fog,
            .doubleSided = material.doubleSided,
            .decal = material.decal,
            .graded = emits || material.saturation != 1.0f};
}

} // namespace

void DrawQueue::Gather(AssetCache& cache) {
    drawables.clear();
    looks.clear();
    const RenderScene& scene = RenderScene::Current();

    for (StaticScenery* scenery : scene.sceneries) {
        for (const StaticScenery::Chunk& chunk : scenery->Chunks()) {
            // White is neutral in `Add`, which multiplies the tint by the material's colour.
            const Color tintIsInVertices = Color::White;
            Drawable& drawable =
                AddMesh(*chunk.sample, *chunk.mesh, scenery->GetTransform().LocalToWorld(), tintIsInVertices);
            // The reference points into `drawables`: finish with it before the next `Add`, which
            // may move the whole list.
            drawable.geometry = &cache.GeometryOf(*chunk.mesh);
            drawable.mesh = chunk.mesh.get();
        }
    }
    for (const MeshRenderer* renderer : scene.meshes.members) {
        const Mesh* mesh = renderer->GetMesh().Get();
        if (!renderer->IsMerged() && mesh != nullptr && mesh->TriangleCount() > 0) {
            Drawable& drawable = AddMesh(*renderer, *mesh, renderer->GetTransform().LocalToWorld(), renderer->Tint());
            drawable.geometry = &cache.GeometryOf(*renderer);
            // A deformed mesh no longer matches its own vertices, and null keeps
            // `MeshStream::Takes` from accepting it.
            drawable.mesh = AssetCache::Deforms(*renderer) ? nullptr : mesh;
        }
    }
    for (TriangleRenderer* effect : scene.effects.members) {
        if (effect->HasTriangles()) {
            Look look = ToLook(effect->DrawnMaterial());
            look.doubleSided = true;
            // The identity leaves the effect's triangles where they are. `geometry` stays null and
            // `castShadows` false.
            Drawable& drawable = Add(*effect, Mat4(1.0f), effect->Tint(), look);
            drawable.bounds = effect->WorldBounds();
            drawable.effect = effect;
        }
    }
}

Drawable& DrawQueue::AddMesh(const MeshRenderer& renderer, const Mesh& mesh, const Mat4& pose, Color tint) {
    Look look = ToLook(renderer.DrawnMaterial());
    look.receiveShadows = renderer.receiveShadows;
    // An odd number of flipped axes mirrors: scale (-1, 1, 1) has determinant -1, but (-1, -1, 1)
    // has 1 and is merely a turn.
    look.mirrored = glm::determinant(glm::mat3(pose)) < 0.0f;

    Drawable& drawable = Add(renderer, pose, tint, look);
    drawable.bounds = mesh.GetBounds().Transformed(pose);
    drawable.shape = mesh.Id();
    drawable.castShadows = renderer.castShadows && look.blend == BlendMode::Opaque && !look.decal;
    return drawable;
}

Drawable& DrawQueue::Add(const Renderer& renderer, const Mat4& pose, Color tint, Look look) {
    auto known = std::ranges::find(looks, look);
    if (known == looks.end()) {
        known = looks.insert(known, look);
    }
    const Material& material = renderer.DrawnMaterial();
    // glm stores columns, so the transpose makes rows addressable. The fourth, (0, 0, 0, 1) for a
    // pose, is dropped.
    const Mat4 rows = glm::transpose(pose);
    return drawables.emplace_back(Drawable{.instance = {{rows[0], rows[1], rows[2]},
                                                        (material.color * tint).ToVec4(),
                                                        material.emission.WithAlpha(material.saturation).ToVec4()},
                                           .look = static_cast<int>(known - looks.begin()),
                                           .layer = renderer.GetObject().Layer()});
}

int InstanceBuffer::Add(const Instance& instance) {
    instances.push_back(instance);
    return static_cast<int>(instances.size()) - 1;
}

void InstanceBuffer::Upload() const {
    gl::Upload<Instance>(GL_ARRAY_BUFFER, buffer, instances, GL_STREAM_DRAW);
}

// OpenGL ES 3.0 has no base instance for draws, so the attribute pointers are moved instead. An
// instance is five `Vec4`s, 80 bytes, so `first` = 3 starts at byte 240.
void InstanceBuffer::Bind(const Geometry& geometry, int first) const {
    geometry.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        Attribute{FirstInstanceLocation + i, 4, i * sizeof(Vec4)}.Point(sizeof(Instance), first * sizeof(Instance));
        glVertexAttribDivisor(FirstInstanceLocation + i, 1);
    }
}

void SetCulling(const Look& look) {
    Switch(GL_CULL_FACE, !look.doubleSided);
    // Mirroring reverses the winding of every triangle, so the front must be reversed with it or
    // culling would remove the wrong side.
    glFrontFace(look.mirrored ? GL_CCW : GL_CW);
}

} // namespace engine::gl
