/*
 * Ties a mesh to its object's pose and to the scene's list of mesh renderers, which it joins when
 * enabled and leaves when disabled. Changes of look end in `OnLookChanged`, which marks the
 * `StaticScenery` that merged this renderer as stale.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderScene.h"
#include "engine/rendering/StaticScenery.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Field("mergeable", &MeshRenderer::mergeable)
        .Field("blendShapeWeights", &MeshRenderer::blendShapeWeights);
}

void MeshRenderer::SetMesh(Ref<Mesh> value) {
    mesh = value;
    OnLookChanged();
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

float MeshRenderer::BlendShapeWeight(int shape) const {
    // The list grows only as weights are set, so it may be shorter than the mesh's list of shapes.
    return shape >= 0 && shape < std::ssize(blendShapeWeights) ? blendShapeWeights[shape] : 0.0f;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape < 0) {
        return;
    }
    if (shape >= std::ssize(blendShapeWeights)) {
        // Setting shape 3 in an empty list makes four entries, the first three at 0.
        blendShapeWeights.resize(shape + 1);
    }
    blendShapeWeights[shape] = weight;
}

void MeshRenderer::OnEnable() {
    RenderScene::Current().meshes.Add(*this);
}

void MeshRenderer::OnDisable() {
    RenderScene::Current().meshes.Remove(*this);
    // A merged piece is part of a chunk's mesh, so leaving the list alone would not hide it.
    OnLookChanged();
}

void MeshRenderer::OnLookChanged() {
    if (mergedInto) {
        mergedInto->Invalidate();
    }
}

} // namespace engine
