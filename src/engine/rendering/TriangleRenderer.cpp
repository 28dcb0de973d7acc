/*
 * Gathers the triangles of effects into one list and keeps enabled renderers registered with the
 * current scene, from OnEnable until OnDisable.
 */
#include "engine/rendering/TriangleRenderer.h"

#include "engine/rendering/RenderScene.h"

namespace engine {
namespace {

struct DefaultEffectLook {
    DefaultEffectLook() {
        material.lit = false;
        material.blend = BlendMode::Alpha;
    }

    Material material;
};

} // namespace

void TriangleList::AddQuad(const TriangleVertex& a, const TriangleVertex& b, const TriangleVertex& c,
                           const TriangleVertex& d) {
    // Taken before the insertion, because indices count from the vertices already in the list.
    // After 4 vertices a quad adds the indices 4, 5, 6 and 4, 6, 7: two triangles that share the
    // diagonal from a to c.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void TriangleList::AddTriangle(const TriangleVertex& a, const TriangleVertex& b, const TriangleVertex& c) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void TriangleRenderer::OnEnable() {
    RenderScene::Current().effects.Add(*this);
}

void TriangleRenderer::OnDisable() {
    RenderScene::Current().effects.Remove(*this);
}

const Material& TriangleRenderer::DefaultMaterial() const {
    return Service<DefaultEffectLook>().material;
}

} // namespace engine
