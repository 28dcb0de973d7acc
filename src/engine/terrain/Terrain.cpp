#include "engine/terrain/Terrain.h"

#include "engine/physics/geometry/Shape.h"

namespace engine {

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Field("data", &Terrain::data);
}

std::vector<Ref<Terrain>> Terrain::Active() {
    std::vector<Ref<Terrain>> terrains = FindComponents<Terrain>();
    std::erase_if(terrains, [](const Ref<Terrain>& terrain) { return !terrain->IsEnabled(); });
    return terrains;
}

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type) {
    type.Base<Collider>().Requires<Terrain>();
}

Shape TerrainCollider::MakeShape(Vec3 scale) const {
    const Ref<Terrain> terrain = GetComponent<Terrain>();
    const Ref<TerrainData> data = terrain ? terrain->GetData() : nullptr;
    return data ? Shape::Triangles(data->Vertices(), data->Triangles(), scale) : Shape::Triangles({}, {}, scale);
}

} // namespace engine
