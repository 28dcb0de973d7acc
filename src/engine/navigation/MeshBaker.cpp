/*
 * Turns triangle solids into a Detour navigation mesh by way of Recast's voxels. The bounds of all
 * solids are taken first, because the voxel grid has a fixed size; then one Baker receives the
 * solids and is finished once. Convex solids are filled column by column, others are rasterised
 * straight into the shared voxels. Finishing yields null where no outline is left, and a step that
 * fails throws.
 */
#include "engine/navigation/MeshBaker.h"

#include "engine/navigation/NavigationMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float CellHeight = 0.05f;
constexpr float MaxCells = 2e7f;
constexpr float SmallestIsland = 3.0f; ///< Square metres. The top of a crate is not worth walking on.
// Also in square metres. Smaller regions are merged into a neighbour where that is possible, not
// dropped.
constexpr float SmallestRegion = 25.0f;
constexpr float LongestEdge = 16.0f;
constexpr float OutlineError = 1.1f;   ///< In cells.
constexpr float HeightSampling = 6.0f; ///< In cells.
constexpr float HeightError = 0.1f;

Bounds BoundsOf(const BakeSolid& solid) {
    Bounds bounds{solid.corners.front(), solid.corners.front()};
    for (const Vec3& corner : solid.corners) {
        bounds.Encapsulate(corner);
    }
    return bounds;
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("the navigation mesh is too intricate to bake: raise \"cellSize\"");
    }
}

/// Recast's steps: solids become columns of voxels, their walkable tops become regions, and those become polygons.
class Baker {
public:
    Baker(const BakeSettings& settings, Bounds bounds) : settings(settings), cell(settings.cellSize) {
        const Vec3 size = bounds.Size();
        // Written as a negated whole so that a NaN size or cell is refused too. At 0.1 m the limit
        // is 2e7 * 0.01 = 200,000 square metres.
        if (!(cell > 0.0f && size.x * size.z < MaxCells * cell * cell)) {
            throw std::runtime_error(fmt::format("{} x {} m cannot be baked in cells of {} m", size.x, size.z, cell));
        }
        // Voxels round heights up. With round heights in mid-voxel, lowering the mesh by half of one restores them.
        bounds.min.y = (std::floor(bounds.min.y / CellHeight) - 1.5f) * CellHeight;
        bounds.max.y += settings.agentHeight;
        Require(rcCreateHeightfield(&context, voxels, CellsIn(size.x), CellsIn(size.z), &bounds.min.x, &bounds.max.x,
                                    cell, CellHeight));
    }

    void Add(const BakeSolid& solid) { solid.convex ? Fill(solid) : Rasterise(solid, voxels); }

    std::unique_ptr<NavigationMesh> Finish() {
        // This filter only adds walkable spans, such as a kerb within `climb` of the floor. Run
        // after the ledge filter, it could bring back spans that the other had ruled out.
        rcFilterLowHangingWalkableObstacles(&context, climb, voxels);
        rcFilterLedgeSpans(&context, headroom, climb, voxels);
        rcFilterWalkableLowHeightSpans(&context, headroom, voxels);

        rcCompactHeightfield floors;
        // Each step reads what the one before it left in `floors`, and && stops at the first
        // failure. The areas are divided by the cell size here and again in CellsIn, giving cells:
        // at 0.25 m, 3 square metres become 3 / 0.25 / 0.25 = 48.
        Require(rcBuildCompactHeightfield(&context, headroom, climb, voxels, floors) &&
                rcErodeWalkableArea(&context, CellsIn(settings.agentRadius), floors) &&
                rcBuildDistanceField(&context, floors) &&
                rcBuildRegions(&context, floors, 0, CellsIn(SmallestIsland / cell), CellsIn(SmallestRegion / cell)));

        rcContourSet outlines;
        rcPolyMesh polygons;
        Require(rcBuildContours(&context, floors, OutlineError, CellsIn(LongestEdge), outlines));
        // Having nothing to walk on is an ordinary result, so it leaves before the steps whose
        // failure would throw.
        if (outlines.nconts == 0) {
            return nullptr;
        }
        const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(rcAllocPolyMeshDetail(),
                                                                                        rcFreePolyMeshDetail);
        Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) &&
                rcBuildPolyMeshDetail(&context, polygons, floors, HeightSampling * cell, HeightError, *detail));
        // Must follow the detail mesh, which takes its origin from the polygons' bmin: lowered
        // earlier, the detail would sink by that half voxel twice.
        Lower(polygons, *detail);
        return Pack(polygons, *detail);
    }

private:
    // Rounds up, so erosion never falls short of the agent's radius: 0.5 m in cells of 0.2 m gives
    // 3 cells, not 2.
    int CellsIn(float metres) const { return CeilToInt(metres / cell); }

    void Rasterise(const BakeSolid& solid, rcHeightfield& target) {
        const float flatEnough = std::cos(settings.maxSlope * DegToRad);
        for (std::size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
            const Vec3 a = solid.corners[i], b = solid.corners[i + 1], c = solid.corners[i + 2];
            // The sign of the normal depends on the winding, which may be either, so only its
            // steepness counts. An underside can therefore be marked walkable as well.
            const bool walkable = std::abs(Normalized(Cross(b - a, c - a)).y) >= flatEnough;
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, target, climb);
        }
    }

    /// Rasterises the solid alone, then adds each of its columns as one span from bottom to top.
    void Fill(const BakeSolid& solid) {
        const Bounds bounds = BoundsOf(solid);
        const int left = FloorToInt((bounds.min.x - voxels.bmin[0]) / cell);
        const int near = FloorToInt((bounds.min.z - voxels.bmin[2]) / cell);
        // One cell more than the size needs, since a solid may start in mid-cell: 1 m in cells of
        // 0.25 m is 4 cells, but from 0.1 to 1.1 it touches 5. The excess is clipped at the edge
        // of the grid.
        const int width = std::min(CellsIn(bounds.Size().x) + 1, voxels.width - left);
        const int depth = std::min(CellsIn(bounds.Size().z) + 1, voxels.height - near);
        if (width <= 0 || depth <= 0) {
            return;
        }
        // The shell starts on a cell border of `voxels` and shares its bottom, so its columns and
        // span heights carry over unchanged.
        const Vec3 min = Vec3(voxels.bmin[0], voxels.bmin[1], voxels.bmin[2]) + Vec3(left, 0, near) * cell;
        const Vec3 max = Vec3(min.x, voxels.bmax[1], min.z) + Vec3(width, 0, depth) * cell;
        rcHeightfield shell;
        Require(rcCreateHeightfield(&context, shell, width, depth, &min.x, &max.x, cell, CellHeight));
        Rasterise(solid, shell);
        for (int i = 0; i < width * depth; ++i) {
            if (const rcSpan* bottom = shell.spans[i]) {
                const rcSpan* top = bottom;
                // Spans are linked from the bottom up, so the last is the top, and its area
                // decides whether the filled column can be walked on.
                while (top->next != nullptr) {
                    top = top->next;
                }
                rcAddSpan(&context, voxels, left + i % width, near + i / width, bottom->smin, top->smax, top->area,
                          climb);
            }
        }
    }

    /// Sets the mesh down on the true surface. Recast lifts the detail by one more voxel than the polygons.
    static void Lower(rcPolyMesh& polygons, rcPolyMeshDetail& detail) {
        // Polygon heights count from bmin, so this moves them all. For a lowest floor at 0 the
        // grid starts at -0.075; the floor is rounded up to 2 voxels, 0.025, and half a voxel less
        // restores 0.
        polygons.bmin[1] -= 0.5f * CellHeight;
        for (int i = 0; i < detail.nverts; ++i) {
            detail.verts[3 * i + 1] -= 1.5f * CellHeight;
        }
    }

    std::unique_ptr<NavigationMesh> Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
        std::fill_n(polygons.flags, polygons.npolys, 1); // Searches pass over polygons without any flag.
        dtNavMeshCreateParams tile{
            .verts = polygons.verts,
            .vertCount = polygons.nverts,
            .polys = polygons.polys,
            .polyFlags = polygons.flags,
            .polyAreas = polygons.areas,
            .polyCount = polygons.npolys,
            .nvp = polygons.nvp,
            .detailMeshes = detail.meshes,
            .detailVerts = detail.verts,
            .detailVertsCount = detail.nverts,
            .detailTris = detail.tris,
            .detailTriCount = detail.ntris,
            .walkableHeight = settings.agentHeight,
            .walkableRadius = settings.agentRadius,
            .walkableClimb = settings.stepHeight,
            .cs = cell,
            .ch = CellHeight,
            .buildBvTree = true,
        };
        std::ranges::copy(polygons.bmin, tile.bmin);
        std::ranges::copy(polygons.bmax, tile.bmax);
        unsigned char* bytes = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &bytes, &size));
        return std::make_unique<NavigationMesh>(bytes, size);
    }

    const BakeSettings& settings;
    const float cell;
    // Initialised in order of declaration, so `settings` has to stay above these two. A step of
    // 0.4 m gives 8 voxels.
    const int climb = RoundToInt(settings.stepHeight / CellHeight);
    const int headroom = RoundToInt(settings.agentHeight / CellHeight);
    rcContext context{false};
    rcHeightfield voxels;
};

} // namespace

std::unique_ptr<NavigationMesh> BakeMesh(std::span<const BakeSolid> solids, const BakeSettings& settings) {
    if (solids.empty()) {
        return nullptr;
    }
    Bounds bounds = BoundsOf(solids.front());
    for (const BakeSolid& solid : solids) {
        bounds.Encapsulate(BoundsOf(solid));
    }
    Baker baker(settings, bounds);
    for (const BakeSolid& solid : solids) {
        baker.Add(solid);
    }
    return baker.Finish();
}

} // namespace engine
