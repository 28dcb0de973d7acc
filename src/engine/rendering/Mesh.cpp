/*
 * Fills a mesh with triangles, either composed from its stored parts after loading or handed over
 * through `SetGeometry`. The latter checks all its lists before it moves any of them, so a list
 * that does not fit throws and leaves the old geometry, bounds and revision as they were.
 */
#include "engine/rendering/Mesh.h"

#include "engine/modelling/Composer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Bounds Enclose(const std::vector<MeshVertex>& vertices, const std::vector<BlendShape>& blendShapes) {
    // Starting at a vertex keeps the origin out of the box of a mesh that lies far from it.
    Bounds bounds = Bounds::FromCenter(vertices.empty() ? Vec3() : vertices.front().position, Vec3());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        bounds.Encapsulate(vertices[i].position);
        for (const BlendShape& shape : blendShapes) {
            // Indexing by `i` relies on `SetGeometry` having checked the lengths. Shapes are added
            // one at a time, so two at full weight together may reach outside the box.
            bounds.Encapsulate(vertices[i].position + shape.positionOffsets[i]);
        }
    }
    return bounds;
}

/// Reverses the order of the triangles, keeping the order of each one's corners and so the side that it faces.
void ReverseTriangles(std::vector<std::uint32_t>& indices) {
    // Corners 0 1 2 3 4 5 become 5 4 3 2 1 0, and the loop then turns each three back: 3 4 5 0 1
    // 2. Its step of three meets `end()` only if the count is a multiple of three.
    std::ranges::reverse(indices);
    for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
        std::reverse(corner, corner + 3);
    }
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Field("palette", &Mesh::palette).Field("parts", &Mesh::parts).Field("blendShapes", &Mesh::blendShapeNames);
    type.Field("layered", &Mesh::layered);
}

void Mesh::OnAfterDeserialize() {
    // A mesh without parts has nothing to compose and is left alone.
    if (!parts.IsNull()) {
        modelling::Compose(GetRecipe()).WriteTo(*this, blendShapeNames);
        if (layered) {
            ReverseTriangles(indices);
        }
    }
}

int Mesh::FindBlendShape(std::string_view shapeName) const {
    const auto found = std::ranges::find(blendShapes, shapeName, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void Mesh::SetGeometry(std::vector<MeshVertex> newVertices, std::vector<std::uint32_t> newIndices,
                       std::vector<BlendShape> newBlendShapes) {
    const std::size_t count = newVertices.size();
    // With 4 vertices, index 3 passes and 4 throws. Empty lists pass.
    if (newIndices.size() % 3 != 0 || std::ranges::any_of(newIndices, [&](auto index) { return index >= count; })) {
        throw std::invalid_argument("A mesh needs three indices to a triangle, each of them naming a vertex.");
    }
    for (const BlendShape& shape : newBlendShapes) {
        if (shape.positionOffsets.size() != count || shape.normalOffsets.size() != count) {
            throw std::invalid_argument(fmt::format("The blend shape '{}' needs offsets for each vertex.", shape.name));
        }
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    blendShapes = std::move(newBlendShapes);
    // Reads the members, since the parameters have been moved from by now.
    bounds = Enclose(vertices, blendShapes);
    ++revision;
}

} // namespace engine
