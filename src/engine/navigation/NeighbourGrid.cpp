#include "engine/navigation/NeighbourGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t FewestBuckets = 64;
/// Far beyond any walkable place, and near enough that a search's cell numbers cannot overflow.
constexpr float FarthestCell = 1e8f;

} // namespace

void NeighbourGrid::Build(std::span<const Vec3> points) {
    // Twice as many buckets as points keeps few cells to a bucket.
    const std::size_t bucketCount = std::bit_ceil(std::max(2 * points.size(), FewestBuckets));
    // As many columns as rows, or twice as many.
    columnBits = (std::countr_zero(bucketCount) + 1) / 2;
    columnMask = (1u << columnBits) - 1;
    rowMask = static_cast<std::uint32_t>(bucketCount >> columnBits) - 1;
    starts.assign(bucketCount + 1, 0);
    unsorted.resize(points.size());
    entries.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        unsorted[i] = {CellOf(points[i]), points[i].x, points[i].z, static_cast<std::int32_t>(i)};
        ++starts[Bucket(unsorted[i].cell) + 1];
    }
    for (std::size_t bucket = 1; bucket <= bucketCount; ++bucket) {
        starts[bucket] += starts[bucket - 1];
    }
    // Each bucket fills from its start; the starts move along and are put back afterwards.
    for (const Entry& entry : unsorted) {
        entries[starts[Bucket(entry.cell)]++] = entry;
    }
    for (std::size_t bucket = bucketCount; bucket > 0; --bucket) {
        starts[bucket] = starts[bucket - 1];
    }
    starts[0] = 0;
}

NeighbourGrid::Cell NeighbourGrid::CellOf(Vec3 point) const {
    const auto along = [this](float metres) {
        const float cell = std::floor(metres * cellsPerMetre);
        return static_cast<std::int32_t>(std::isnan(cell) ? 0.0f : std::clamp(cell, -FarthestCell, FarthestCell));
    };
    return {along(point.x), along(point.z)};
}

float NeighbourGrid::InnerDistance(Vec3 centre, Cell middle, std::int32_t ring) const {
    // The nearest point of the ring lies on the edge of the block of cells inside it.
    const auto inside = [this, ring](float at, std::int32_t cell) {
        const float low = static_cast<float>(cell - ring + 1) * cellSize;
        const float high = static_cast<float>(cell + ring) * cellSize;
        return std::min(at - low, high - at);
    };
    return std::max(0.0f, std::min(inside(centre.x, middle.x), inside(centre.z, middle.z)));
}

// The buckets are a grid of cells of their own that repeats across the ground, so that cells side by side have their
// buckets side by side, and a search reads a few runs of the bucket starts rather than one place of them for each cell.
std::uint32_t NeighbourGrid::Bucket(Cell cell) const {
    return (static_cast<std::uint32_t>(cell.x) & columnMask) |
           ((static_cast<std::uint32_t>(cell.z) & rowMask) << columnBits);
}

} // namespace engine
