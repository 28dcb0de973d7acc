#pragma once

#include "engine/physics/Collider.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

class MeshRenderer;

/// Shows a `TerrainData`, reaching along +x and +z from its object, which should be neither turned nor scaled.
class Terrain final : public Component {
public:
    static void Describe(TypeBuilder<Terrain>& type);

    Terrain();
    ~Terrain() override;

    /// Every active and enabled terrain, in hierarchy order. It walks the scenes: keep the result.
    static std::vector<Ref<Terrain>> Active();

    /// May be none.
    Ref<TerrainData> GetData() const { return data; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AddRenderer(int layer);
    void Show(bool shown);

    Ref<TerrainData> data;
    std::vector<std::unique_ptr<Mesh>> meshes; ///< One for each layer, drawn one over the other.
    std::vector<Ref<MeshRenderer>> renderers;
};

/// Makes the `Terrain` on its object solid.
class TerrainCollider final : public Collider {
public:
    static void Describe(TypeBuilder<TerrainCollider>& type);

private:
    Shape MakeShape(Vec3 scale) const override;
};

} // namespace engine
