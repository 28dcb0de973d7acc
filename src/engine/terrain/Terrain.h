#pragma once

#include "engine/physics/Collider.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

/// Shows a `TerrainData`, reaching along +x and +z from its object, which should be neither turned nor scaled.
class Terrain final : public Component {
public:
    static void Describe(TypeBuilder<Terrain>& type);

    /// Every active and enabled terrain, in hierarchy order. It walks the scenes: keep the result.
    static std::vector<Ref<Terrain>> Active();

    /// May be none.
    Ref<TerrainData> GetData() const { return data; }

private:
    Ref<TerrainData> data;
};

/// Makes the `Terrain` on its object solid.
class TerrainCollider final : public Collider {
public:
    static void Describe(TypeBuilder<TerrainCollider>& type);

private:
    Shape MakeShape(Vec3 scale) const override;
};

} // namespace engine
