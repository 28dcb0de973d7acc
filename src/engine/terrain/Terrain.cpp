/*
 * Draws a `TerrainData` as a stack of meshes, one for each layer, built in `OnCreate` and
 * afterwards only switched on and off. Each mesh holds the whole vertex grid, with the opacity of
 * its layer in the vertex alpha, and the triangles on which that alpha shows. Layer 0 is opaque
 * and the others blend over it in order. The collider makes its shape from the same vertices and
 * triangles.
 */
#include "engine/terrain/Terrain.h"

#include "engine/physics/geometry/Shape.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Texture.h"

#include <algorithm>

namespace engine {
namespace {

/// The upper layers are see-through, and must be drawn before anything see-through that lies on the ground.
constexpr int FirstDrawOrder = -100;

/// How much of the layers below it a layer hides at a vertex, from the four samples around it.
float OpacityAt(const TerrainData& data, int layer, Vec3 vertex) {
    const AlphaMaps& maps = data.GetAlphaMaps();
    // Maps given to `SetAlphaMaps` may have fewer layers than the terrain. The layers beyond them
    // stay invisible, where `At` would throw.
    if (layer == 0 || layer >= maps.LayerCount()) {
        return layer == 0 ? 1.0f : 0.0f;
    }
    const Vec2 sample = Vec2(vertex.x / data.Size().x, vertex.z / data.Size().z) * Vec2(maps.Width(), maps.Height());
    float own = 0.0f;
    float upToOwn = 0.0f;
    // Sample i has its middle at i + 0.5, so a vertex at 10.0 takes samples 9 and 10. At the
    // border the clamp counts the outer sample twice.
    for (const Vec2& corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f)}) {
        const int column = Clamp(FloorToInt(sample.x + corner.x), 0, maps.Width() - 1);
        const int row = Clamp(FloorToInt(sample.y + corner.y), 0, maps.Height() - 1);
        own += maps.At(row, column, layer);
        for (int below = 0; below <= layer; ++below) {
            upToOwn += maps.At(row, column, below);
        }
    }
    // Weights of 0.2, 0.3 and 0.5 give layer 2 an opacity of 0.5 / 1.0 and layer 1 one of 0.3 /
    // 0.5 = 0.6. Blending brings the weights back: layer 1 ends at 0.6 * 0.5 = 0.3.
    return own > 0.0f ? own / upToOwn : 0.0f;
}

/// The triangles on which a layer shows.
std::unique_ptr<Mesh> MakeLayerMesh(const TerrainData& data, int layer, float tileSize) {
    std::vector<MeshVertex> vertices;
    for (const Vec3& vertex : data.Vertices()) {
        const Vec2 place(vertex.x, vertex.z);
        const auto color = Color32::From(Color::White.WithAlpha(OpacityAt(data, layer, vertex)));
        vertices.push_back({vertex, data.NormalAt(place), color, place / tileSize});
    }
    std::vector<std::uint32_t> indices;
    const std::vector<int> all = data.Triangles();
    for (auto triangle = all.begin(); triangle != all.end(); triangle += 3) {
        // One visible corner is enough, or the layer would end abruptly instead of fading out. The
        // indices need no renumbering, as all vertices stay.
        if (std::any_of(triangle, triangle + 3, [&](int index) { return vertices[index].color.a > 0; })) {
            indices.insert(indices.end(), triangle, triangle + 3);
        }
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->SetGeometry(std::move(vertices), std::move(indices));
    return mesh;
}

} // namespace

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Field("data", &Terrain::data);
}

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

std::vector<Ref<Terrain>> Terrain::Active() {
    std::vector<Ref<Terrain>> terrains = FindComponents<Terrain>();
    std::erase_if(terrains, [](const Ref<Terrain>& terrain) { return !terrain->IsEnabled(); });
    return terrains;
}

void Terrain::OnCreate() {
    for (std::size_t layer = 0; data && layer < data->GetLayers().size(); ++layer) {
        AddRenderer(static_cast<int>(layer));
    }
}

void Terrain::OnEnable() {
    Show(true);
}

void Terrain::OnDisable() {
    Show(false);
}

void Terrain::AddRenderer(int layer) {
    const TerrainLayer& source = data->GetLayers()[layer];
    if (source.diffuseTexture) {
        source.diffuseTexture->SetWrap(TextureWrap::Repeat);
    }
    // The mesh must be in `meshes` before the renderer takes its raw pointer. Growth of the vector
    // moves only the `unique_ptr`s, so that pointer stays valid.
    meshes.push_back(MakeLayerMesh(*data, layer, source.tileSize));
    renderers.push_back(GetObject().AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.SetEnabled(false);
        renderer.SetMesh(meshes.back().get());
        renderer.castShadows = layer == 0;
        Material& material = renderer.OwnMaterial();
        material.texture = source.diffuseTexture;
        material.blend = layer == 0 ? BlendMode::Opaque : BlendMode::Alpha;
        material.decal = layer > 0;
        // Layer 1 gets -99 and layer 2 gets -98: each is drawn after the one below it.
        material.order = FirstDrawOrder + layer;
    }));
}

void Terrain::Show(bool shown) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(shown);
        }
    }
}

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type) {
    type.Base<Collider>().Requires<Terrain>();
}

Shape TerrainCollider::MakeShape(Vec3 scale) const {
    const Ref<Terrain> terrain = GetComponent<Terrain>();
    const Ref<TerrainData> data = terrain ? terrain->GetData() : nullptr;
    // Without data the shape has no triangles.
    return data ? Shape::Triangles(data->Vertices(), data->Triangles(), scale) : Shape::Triangles({}, {}, scale);
}

} // namespace engine
