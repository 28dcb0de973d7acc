#pragma once

#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Sorts points on the ground plane into square cells, so that those near another point are found without reading
/// the rest. Each point lies in one cell, and cells far apart share buckets, so that points may lie anywhere. Kept and
/// built again each time, it reuses its memory.
class NeighbourGrid {
public:
    explicit NeighbourGrid(float cellSize) : cellSize(cellSize), cellsPerMetre(1.0f / cellSize) {}

    struct Neighbour {
        int index = 0;
        float distanceSquared = 0.0f; ///< On the ground plane.
    };

    /// Sorts `points` by their x and z. The grid keeps no reference to them.
    void Build(std::span<const Vec3> points);

    /// Fills `found` with the points nearest to `centre` on the ground plane, within `range`, that `accept` lets
    /// through: nearest first, and of two as near the one given first to `Build`. Returns how many it found.
    template <class Accept>
    int Nearest(Vec3 centre, float range, Accept&& accept, std::span<Neighbour> found) const {
        const int room = static_cast<int>(found.size());
        int count = 0;
        const auto offer = [&](const Entry& entry) {
            const float dx = centre.x - entry.x;
            const float dz = centre.z - entry.z;
            const Neighbour near{entry.index, dx * dx + dz * dz};
            if (near.distanceSquared > range * range || (count == room && !Closer(near, found[count - 1])) ||
                !accept(near.index)) {
                return;
            }
            int at = std::min(count, room - 1);
            for (; at > 0 && Closer(near, found[at - 1]); --at) {
                found[at] = found[at - 1];
            }
            found[at] = near;
            count = std::min(count + 1, room);
        };
        if (!std::isfinite(centre.x) || !std::isfinite(centre.z) || !(range >= 0.0f) || room == 0) {
            return 0;
        }
        const Cell middle = CellOf(centre);
        float reach = range;
        Cell low = CellOf(centre - Vec3(reach, 0.0f, reach));
        Cell high = CellOf(centre + Vec3(reach, 0.0f, reach));
        const std::int64_t cells = (std::int64_t{high.x} - low.x + 1) * (std::int64_t{high.z} - low.z + 1);
        if (cells > std::ssize(starts)) {
            // The range covers more cells than there are buckets: reading every point is quicker.
            for (const Entry& entry : entries) {
                offer(entry);
            }
            return count;
        }
        // Ring by ring outwards from the centre's cell, within the square of the range, until the next ring lies
        // beyond the range or beyond the farthest of a full list.
        const std::int32_t lastRing =
            std::max({middle.x - low.x, high.x - middle.x, middle.z - low.z, high.z - middle.z});
        for (std::int32_t ring = 0; ring <= lastRing; ++ring) {
            if (count == room && found[count - 1].distanceSquared < reach * reach) {
                reach = std::sqrt(found[count - 1].distanceSquared);
                low = CellOf(centre - Vec3(reach, 0.0f, reach));
                high = CellOf(centre + Vec3(reach, 0.0f, reach));
            }
            if (ring > 0 && InnerDistance(centre, middle, ring) > reach) {
                break;
            }
            for (std::int32_t z = std::max(middle.z - ring, low.z); z <= std::min(middle.z + ring, high.z); ++z) {
                // Along the ring's first and last rows every cell, between them only the two ends.
                const bool edge = ring == 0 || z == middle.z - ring || z == middle.z + ring;
                for (std::int32_t x = middle.x - ring; x <= middle.x + ring; x += edge ? 1 : 2 * ring) {
                    if (x >= low.x && x <= high.x) {
                        ForEachIn({x, z}, offer);
                    }
                }
            }
        }
        return count;
    }

private:
    struct Cell {
        std::int32_t x = 0;
        std::int32_t z = 0;
    };
    struct Entry {
        Cell cell;
        float x = 0.0f;
        float z = 0.0f;
        std::int32_t index = 0;
    };

    static bool Closer(const Neighbour& a, const Neighbour& b) {
        return a.distanceSquared < b.distanceSquared || (a.distanceSquared == b.distanceSquared && a.index < b.index);
    }

    template <class Visit>
    void ForEachIn(Cell cell, Visit& visit) const {
        const std::uint32_t bucket = Bucket(cell);
        for (std::uint32_t i = starts[bucket]; i < starts[bucket + 1]; ++i) {
            if (entries[i].cell.x == cell.x && entries[i].cell.z == cell.z) {
                visit(entries[i]);
            }
        }
    }

    Cell CellOf(Vec3 point) const;
    /// How far `centre`, in cell `middle`, lies from the nearest point of the cells `ring` steps from `middle`.
    float InnerDistance(Vec3 centre, Cell middle, std::int32_t ring) const;
    std::uint32_t Bucket(Cell cell) const;

    float cellSize;
    float cellsPerMetre;
    int columnBits = 0;
    std::uint32_t columnMask = 0;
    std::uint32_t rowMask = 0;
    std::vector<std::uint32_t> starts; ///< Where each bucket's entries begin, and one past the last's end.
    std::vector<Entry> entries;        ///< By bucket, and within one in the order of the points.
    std::vector<Entry> unsorted;
};

} // namespace engine
