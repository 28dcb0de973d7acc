/*
 * Merges the small renderers below an object into fewer large meshes, one for each grid cell and
 * look. `Chunks` is the way in: if `stale` is set it runs `Merge`, which releases the previous
 * result, sorts the accepted pieces into builders by `ChunkKey` and makes a mesh of each builder.
 * Pieces point back through `mergedInto`, by which a change to one marks the whole as stale.
 */
#include "engine/rendering/StaticScenery.h"

#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderScene.h"

#include <glm/matrix.hpp>

#include <map>

namespace engine {
namespace {

/// What the pieces of one chunk have in common.
struct ChunkKey {
    int cellX = 0;
    int cellZ = 0;
    ObjectId material = 0;
    int layer = 0;
    bool castShadows = false;
    bool receiveShadows = false;

    // Gives `std::map` its order. Pieces that differ in even one member land in separate chunks.
    auto operator<=>(const ChunkKey&) const = default;
};

struct ChunkBuilder {
    Ref<MeshRenderer> sample;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Append(const Mesh& mesh, const Mat4& pose, Color tint) {
        // Shifts the piece's indices past the vertices already here: after a piece of 24 vertices,
        // the next one's corner 0 becomes 24.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling. It needs a pose that can be inverted, which is why `CanMerge` refuses a
        // determinant of 0.
        const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(pose)));
        for (MeshVertex vertex : mesh.Vertices()) {
            vertex.position = Vec3(pose * Vec4(vertex.position, 1.0f));
            vertex.normal = Normalized(turnNormal * vertex.normal);
            // A chunk is drawn as one, so each piece's tint has to go into its vertices.
            vertex.color = Color32::From(vertex.color.ToColor() * tint);
            vertices.push_back(vertex);
        }
        const bool mirrored = glm::determinant(pose) < 0.0f;
        const std::vector<std::uint32_t>& corners = mesh.Indices();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // A mirroring pose flips the side that triangles face. Reading the corners backwards,
            // 2 1 0 for 0 1 2, flips it back.
            indices.push_back(first + corners[mirrored ? corners.size() - 1 - i : i]);
        }
    }
};

} // namespace

StaticScenery::StaticScenery() = default;
// Defined here because destroying a `unique_ptr<Mesh>` needs the complete type, which the header
// only declares.
StaticScenery::~StaticScenery() = default;

void StaticScenery::Describe(TypeBuilder<StaticScenery>& type) {
    type.Field("chunkSize", &StaticScenery::chunkSize);
}

const std::vector<StaticScenery::Chunk>& StaticScenery::Chunks() {
    if (stale) {
        Merge();
    }
    return chunks;
}

void StaticScenery::OnEnable() {
    RenderScene::Current().sceneries.push_back(this);
}

void StaticScenery::OnDisable() {
    std::erase(RenderScene::Current().sceneries, this);
    Release();
}

bool StaticScenery::CanMerge(const MeshRenderer& piece) const {
    // The last test leaves a piece under nested sceneries to just one of them.
    if (!piece.mergeable || !piece.IsActiveAndEnabled() || !piece.mesh || !piece.mesh->BlendShapes().empty() ||
        piece.HasOwnMaterial() || piece.GetComponentInParent<StaticScenery>() != this) {
        return false;
    }
    const Material& material = piece.DrawnMaterial();
    // A material that ignores vertex colours would lose the tint, so it is accepted only with a
    // white one.
    const bool tintFitsInVertices = material.vertexColors || piece.Tint() == Color::White;
    // A piece that spans many cells would keep its whole chunk in view.
    const bool small = Length(Flattened(piece.WorldBounds().Size())) <= 2.0f * chunkSize;
    const bool hasVolume = glm::determinant(piece.GetTransform().LocalToWorld()) != 0.0f;
    return material.blend == BlendMode::Opaque && tintFitsInVertices && small && hasVolume;
}

void StaticScenery::Merge() {
    // Also unmarks pieces that no longer qualify, so that they do not still count as merged.
    Release();
    const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
    std::map<ChunkKey, ChunkBuilder> builders;
    for (const Ref<MeshRenderer>& piece : GetComponentsInChildren<MeshRenderer>()) {
        if (!CanMerge(*piece)) {
            continue;
        }
        // With chunks of 24 metres, a centre at x = -30 gives -1.25 and so cell -2. Rounding down,
        // not towards 0, keeps the cells around 0 as large as the rest.
        const Vec3 cell = piece->WorldBounds().Center() / chunkSize;
        ChunkBuilder& builder = builders[{FloorToInt(cell.x), FloorToInt(cell.z), piece->DrawnMaterial().Id(),
                                          piece->GetObject().Layer(), piece->castShadows, piece->receiveShadows}];
        builder.sample = piece;
        builder.Append(*piece->mesh, toLocal * piece->GetTransform().LocalToWorld(), piece->Tint());
        piece->mergedInto = this;
        pieces.push_back(piece);
    }
    for (auto& [key, builder] : builders) {
        chunks.push_back({std::make_unique<Mesh>(), builder.sample});
        chunks.back().mesh->SetGeometry(std::move(builder.vertices), std::move(builder.indices));
    }
    // Has to come after `Release`, which sets it to true.
    stale = false;
}

void StaticScenery::Release() {
    for (const Ref<MeshRenderer>& piece : pieces) {
        // Skips a reference that no longer leads to a renderer.
        if (piece) {
            piece->mergedInto = nullptr;
        }
    }
    pieces.clear();
    chunks.clear();
    stale = true;
}

} // namespace engine
