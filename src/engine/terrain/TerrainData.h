#pragma once

#include "engine/Engine.h"

#include <optional>
#include <vector>

namespace engine {

class Texture;

/// A round spot of a terrain or, with `to`, a strip. Places are (x, z) in metres from the terrain's corner.
struct TerrainArea {
    static void Describe(TypeBuilder<TerrainArea>& type);

    /// 1 inside, falling to 0 across the rim.
    float Cover(Vec2 place) const;

    Vec2 at;
    std::optional<Vec2> to;
    float radius = 0.0f;
    float rim = 0.0f; ///< The width of the soft edge around `radius`.
};

/// A hill, a hollow or a levelled place.
struct TerrainFeature : TerrainArea {
    static void Describe(TypeBuilder<TerrainFeature>& type);

    float raise = 0.0f;         ///< Metres added.
    std::optional<float> level; ///< The height that it flattens the ground to.
};

/// One kind of ground. The first covers everything; each later one is painted over it where any of its rules holds.
struct TerrainLayer {
    static void Describe(TypeBuilder<TerrainLayer>& type);

    Ref<Texture> diffuseTexture; ///< Its identity also names the surface.
    float tileSize = 4.0f;       ///< Metres from one repeat of the texture to the next.
    std::vector<TerrainArea> areas;
    float above = Infinity;       ///< A height in metres.
    float steeperThan = Infinity; ///< A slope in degrees.
};

/// The weight of each layer, 0..1, over a grid. Rows run along z and columns along x.
class AlphaMaps {
public:
    AlphaMaps() = default;
    /// All zero.
    AlphaMaps(int width, int height, int layerCount);

    int Width() const { return width; }
    int Height() const { return height; }
    int LayerCount() const { return layerCount; }
    /// Throws `std::out_of_range` outside the grid.
    float At(int row, int column, int layer) const { return weights[Index(row, column, layer)]; }
    float& At(int row, int column, int layer) { return weights[Index(row, column, layer)]; }

private:
    std::size_t Index(int row, int column, int layer) const;

    int width = 0;
    int height = 0;
    int layerCount = 0;
    std::vector<float> weights;
};

/// The shape and the paint of a rectangle of ground. docs/physics.md has the notation.
class TerrainData final : public Asset {
public:
    static void Describe(TypeBuilder<TerrainData>& type);
    void OnAfterDeserialize();

    /// Its extent along x and z, with its greatest height as y.
    Vec3 Size() const { return {size.x, greatestHeight, size.y}; }
    /// The height of the surface at (x, z), in metres from the corner. Beyond the edge, that of the edge.
    float HeightAt(Vec2 place) const;
    /// Smoothed over the neighbouring cells.
    Vec3 NormalAt(Vec2 place) const;

    const std::vector<TerrainLayer>& GetLayers() const { return layers; }
    const AlphaMaps& GetAlphaMaps() const { return alphaMaps; }
    /// Repaints it. A terrain shows the paint that it finds when it is created.
    void SetAlphaMaps(AlphaMaps value) { alphaMaps = std::move(value); }

    /// The corners of the grid, row by row.
    const std::vector<Vec3>& Vertices() const { return vertices; }
    /// Three vertex indices for each triangle, clockwise from above.
    std::vector<int> Triangles() const;

private:
    float Sculpt(Vec2 place) const;
    void Paint();

    Vec2 size{100.0f};
    int cells = 64;           ///< Squares of the height grid along each side.
    int paintCells = 64;      ///< Samples of the alpha maps along each side.
    float bumpHeight = 0.0f;  ///< Metres of rolling noise under the features.
    float bumpLength = 12.0f; ///< Metres from one bump to the next.
    std::vector<TerrainFeature> features;
    std::vector<TerrainLayer> layers;

    float greatestHeight = 0.0f;
    std::vector<Vec3> vertices;
    AlphaMaps alphaMaps;
};

} // namespace engine
