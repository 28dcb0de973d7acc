#pragma once

#include "engine/Engine.h"
#include "engine/rendering/Color32.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal = Axis::Up;
    Color32 color;     ///< Multiplies the material's colour.
    Vec2 uv;           ///< (0, 0) is a texture's bottom left corner.
    float glow = 0.0f; ///< 0 is lit as usual, 1 shows its full colour whatever the light: a window, an eye.
};

/// A deformation of a mesh: what is added to each vertex at full weight. Both lists are as long as the vertex list.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;
};

/// Triangles to draw or collide with, set from code or composed from the parts that docs/models.md describes.
///
/// A triangle (a, b, c) faces along `Cross(b - a, c - a)`: it runs clockwise when seen from the front.
class Mesh final : public Asset {
public:
    /// The stored fields, kept so that a mesh which includes this one can compose it in other colours.
    struct Recipe {
        Data palette;
        Data parts;
        std::vector<std::string> blendShapes; ///< Their names, in the order of their indices.
    };

    static void Describe(TypeBuilder<Mesh>& type);
    void OnAfterDeserialize();

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    /// Three to a triangle.
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const std::vector<BlendShape>& BlendShapes() const { return blendShapes; }
    /// The index of a blend shape, or -1.
    int FindBlendShape(std::string_view shapeName) const;
    /// Holds every vertex, with any one blend shape at full weight too.
    const Bounds& GetBounds() const { return bounds; }
    /// Grows with every change, so that a copy on the graphics card can tell that it is stale. 0 until the first.
    std::uint32_t Revision() const { return revision; }
    Recipe GetRecipe() const { return {palette, parts, blendShapeNames}; }

    /// Replaces everything. Throws `std::invalid_argument` if the lists do not fit together.
    void SetGeometry(std::vector<MeshVertex> newVertices, std::vector<std::uint32_t> newIndices,
                     std::vector<BlendShape> newBlendShapes = {});

private:
    Data palette;
    Data parts;
    std::vector<std::string> blendShapeNames;
    /// Its parts lie one on another, each on those before it, as the layers of a road do. The composed triangles are
    /// then kept last part first, so that what lies on top hides what it covers before that is shaded.
    bool layered = false;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
    std::uint32_t revision = 0;
};

} // namespace engine
