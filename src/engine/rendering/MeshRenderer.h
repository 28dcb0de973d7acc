#pragma once

#include "engine/rendering/Renderer.h"

#include <span>

namespace engine {

class Mesh;
class StaticScenery;

/// Draws a mesh at its object's pose. Opaque ones and decals that share a mesh and a kind of material take one draw
/// call together, unless blend shapes deform them; other see-through ones only while they are neighbours in distance.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    bool castShadows = true;
    bool receiveShadows = true;
    bool mergeable = true; ///< Off for a part that moves within `StaticScenery`.

    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> value);
    /// A point at its position if it has no mesh.
    Bounds WorldBounds() const override;

    /// 0..100, by the index of the mesh's shape. Shapes never set are at 0; a negative index is ignored.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);
    std::span<const float> BlendShapeWeights() const { return blendShapeWeights; }

    /// True while a `StaticScenery` draws it as part of a larger mesh.
    bool IsMerged() const { return static_cast<bool>(mergedInto); }

private:
    friend class RenderScene;
    friend class StaticScenery;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override { OnLookChanged(); }
    void OnLookChanged() override;

    Ref<Mesh> mesh;
    std::vector<float> blendShapeWeights;
    Ref<StaticScenery> mergedInto;
    int sceneSlot = -1;
};

} // namespace engine
