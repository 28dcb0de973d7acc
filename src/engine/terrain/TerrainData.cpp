/*
 * Computes a terrain's height grid and layer weights from its bumps, features and paint rules.
 * Loading checks the settings, sculpts each vertex and only then paints, since the paint rules
 * look up height and slope in the finished vertices. `HeightAt` interpolates over the same two
 * triangles per cell that `Triangles` hands out, so both must split a cell along the same
 * diagonal.
 */
#include "engine/terrain/TerrainData.h"

#include "engine/rendering/Texture.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxCells = 1024;
/// Paint by height and by slope fades in over this many metres and degrees.
constexpr float HeightFade = 1.0f;
constexpr float SlopeFade = 8.0f;

/// Rises smoothly from 0 to 1 as `excess` passes through a band of that width around 0.
float Fade(float excess, float width) {
    if (width <= 0.0f) {
        return excess >= 0.0f ? 1.0f : 0.0f;
    }
    // With a width of 2, an excess of -1 gives 0, an excess of 0 gives 0.5 and an excess of 1
    // gives 1.
    return SmoothStep(0.0f, 1.0f, excess / width + 0.5f);
}

float CoverOf(const TerrainLayer& layer, Vec2 place, float height, float slope) {
    // The strongest rule wins, so overlapping rules do not add up past 1. A limit left at
    // `Infinity` makes the excess minus infinity, which gives no cover.
    float cover = std::max(Fade(height - layer.above, HeightFade), Fade(slope - layer.steeperThan, SlopeFade));
    for (const TerrainArea& area : layer.areas) {
        cover = std::max(cover, area.Cover(place));
    }
    return cover;
}

} // namespace

void TerrainArea::Describe(TypeBuilder<TerrainArea>& type) {
    type.Field("at", &TerrainArea::at)
        .Field("to", &TerrainArea::to)
        .Field("radius", &TerrainArea::radius)
        .Field("rim", &TerrainArea::rim);
}

float TerrainArea::Cover(Vec2 place) const {
    const Vec2 along = to.value_or(at) - at;
    // The nearest point on the strip, held between its ends by the clamp. Without `to`, `along` is
    // zero and the division must be skipped.
    const Vec2 nearest = IsZero(along) ? at : at + along * Clamp01(Dot(place - at, along) / SqrLength(along));
    return Fade(radius - Distance(place, nearest), rim);
}

void TerrainFeature::Describe(TypeBuilder<TerrainFeature>& type) {
    type.Base<TerrainArea>().Field("raise", &TerrainFeature::raise).Field("level", &TerrainFeature::level);
}

void TerrainLayer::Describe(TypeBuilder<TerrainLayer>& type) {
    type.Field("diffuseTexture", &TerrainLayer::diffuseTexture)
        .Field("tileSize", &TerrainLayer::tileSize)
        .Field("areas", &TerrainLayer::areas)
        .Field("above", &TerrainLayer::above)
        .Field("steeperThan", &TerrainLayer::steeperThan);
}

AlphaMaps::AlphaMaps(int width, int height, int layerCount)
    : width(width),
      height(height),
      layerCount(layerCount),
      weights(static_cast<std::size_t>(width) * height * layerCount) {}

std::size_t AlphaMaps::Index(int row, int column, int layer) const {
    if (row < 0 || row >= height || column < 0 || column >= width || layer < 0 || layer >= layerCount) {
        throw std::out_of_range(fmt::format("The alpha maps have no row {}, column {}, layer {}.", row, column, layer));
    }
    // The layers of one sample lie side by side: with a width of 64 and 3 layers, row 1, column 2,
    // layer 1 is at (64 + 2) * 3 + 1 = 199.
    return (static_cast<std::size_t>(row) * width + column) * layerCount + layer;
}

void TerrainData::Describe(TypeBuilder<TerrainData>& type) {
    type.Field("size", &TerrainData::size)
        .Field("cells", &TerrainData::cells)
        .Field("paintCells", &TerrainData::paintCells)
        .Field("bumpHeight", &TerrainData::bumpHeight)
        .Field("bumpLength", &TerrainData::bumpLength)
        .Field("features", &TerrainData::features)
        .Field("layers", &TerrainData::layers);
}

void TerrainData::OnAfterDeserialize() {
    if (std::min(cells, paintCells) < 1 || std::max(cells, paintCells) > MaxCells ||
        std::min({size.x, size.y, bumpLength}) <= 0.0f) {
        throw DataError(fmt::format("{}: a terrain needs a size and a bumpLength above 0, and 1 to {} cells.",
                                    DebugName(), MaxCells));
    }
    vertices.clear();
    // Ground that lies wholly below 0 keeps this 0 as its greatest height.
    greatestHeight = 0.0f;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vec2 place = Vec2(column, row) / static_cast<float>(cells) * size;
            vertices.emplace_back(place.x, Sculpt(place), place.y);
            greatestHeight = std::max(greatestHeight, vertices.back().y);
        }
    }
    Paint();
}

float TerrainData::HeightAt(Vec2 place) const {
    if (vertices.empty()) {
        return 0.0f;
    }
    const Vec2 grid = glm::clamp(place / size, 0.0f, 1.0f) * static_cast<float>(cells);
    // On the far edge `grid` equals `cells`, where no cell begins. The last cell takes such a
    // place, with a `part` of 1.
    const int column = std::min(FloorToInt(grid.x), cells - 1);
    const int row = std::min(FloorToInt(grid.y), cells - 1);
    const auto corner = [&](int right, int ahead) { return vertices[(row + ahead) * (cells + 1) + column + right].y; };
    const Vec2 part = grid - Vec2(column, row);
    // The larger part tells which triangle the place is in. Heights of 0 at the near corner, 2 to
    // its right and 3 opposite give, at a part of (0.75, 0.25), 0 + 2 * 0.75 + (3 - 2) * 0.25 =
    // 1.75.
    const float between = part.x > part.y ? corner(1, 0) : corner(0, 1);
    return corner(0, 0) + (between - corner(0, 0)) * std::max(part.x, part.y) +
           (corner(1, 1) - between) * std::min(part.x, part.y);
}

Vec3 TerrainData::NormalAt(Vec2 place) const {
    const Vec2 step = size / static_cast<float>(cells);
    // Metres climbed per metre, measured one cell to either side. A rise of 1 along x alone gives
    // (-1, 1, 0), a normal tilted by 45 degrees.
    const auto rise = [&](Vec2 way) { return (HeightAt(place + way) - HeightAt(place - way)) / (2.0f * Length(way)); };
    return Normalized(Vec3(-rise({step.x, 0.0f}), 1.0f, -rise({0.0f, step.y})));
}

std::vector<int> TerrainData::Triangles() const {
    std::vector<int> indices;
    for (int row = 0; row < cells && !vertices.empty(); ++row) {
        for (int column = 0; column < cells; ++column) {
            const int near = row * (cells + 1) + column;
            const int far = near + cells + 1;
            indices.insert(indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    return indices;
}

float TerrainData::Sculpt(Vec2 place) const {
    float height = bumpHeight * PerlinNoise(place.x / bumpLength, place.y / bumpLength);
    for (const TerrainFeature& feature : features) {
        // Each feature works on the result of those before it, so their order matters. At a cover
        // of 0.5, ground at 3 goes to 8 for a raise of 10, and to 4 for a level of 5 without a
        // raise.
        height = Lerp(height, feature.level.value_or(height) + feature.raise, feature.Cover(place));
    }
    return height;
}

void TerrainData::Paint() {
    alphaMaps = AlphaMaps(paintCells, paintCells, static_cast<int>(layers.size()));
    for (int row = 0; row < paintCells; ++row) {
        for (int column = 0; column < paintCells; ++column) {
            const Vec2 place = (Vec2(column, row) + 0.5f) / static_cast<float>(paintCells) * size;
            const float slope = Angle(NormalAt(place), Axis::Up);
            float bare = 1.0f;
            // From the top down, each layer takes its cover of what is still bare and layer 0
            // takes the rest, so the weights add up to 1. Covers of 0.5 for layer 2 and 0.6 for
            // layer 1 give weights of 0.5, 0.5 * 0.6 = 0.3 and 0.2.
            for (int layer = alphaMaps.LayerCount() - 1; layer >= 0; --layer) {
                const float weight = layer == 0 ? bare : bare * CoverOf(layers[layer], place, HeightAt(place), slope);
                alphaMaps.At(row, column, layer) = weight;
                bare -= weight;
            }
        }
    }
}

} // namespace engine
