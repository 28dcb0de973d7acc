#pragma once

#include "engine/navigation/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

namespace engine {

/// A walkable point, and the polygon that it lies on.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons that lead from a start towards a goal.
struct Route {
    static constexpr int MaxPolygons = 512;

    std::array<dtPolyRef, MaxPolygons> polygons;
    int count = 0;
    Vec3 end;
    bool reachesGoal = false;
};

/// A baked mesh, with the searches over it. None of them allocates, but for the corners of a path that is filled for
/// the first time.
class NavigationMesh {
public:
    /// Takes over a tile made by `dtCreateNavMeshData`.
    NavigationMesh(unsigned char* tile, int size);

    std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance);
    Route FindRoute(const MeshPoint& start, const MeshPoint& goal) const;
    /// Where a walker on `from` ends up when it heads straight for `to` and slides along the walls in its way, at the
    /// height of the mesh there; where it stood if the slide fails.
    Vec3 Slide(const MeshPoint& from, Vec3 to) const;
    /// Fills a cleared path with the way to the walkable point nearest to its destination. False if it stays invalid.
    bool FindPath(const std::optional<MeshPoint>& start, NavigationPath& path);

    dtNavMesh& Polygons() { return polygons; }
    dtNavMeshQuery* Query() { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    std::optional<MeshPoint> SearchOutwards(Vec3 point, float maxDistance) const;
    /// The point of `polygon` nearest to `point`.
    Vec3 ClosestOn(dtPolyRef polygon, Vec3 point) const;
    void EndNear(Vec3 goal, Route& route) const;

    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    Bounds bounds;

    // A whole crowd asks about the same point each frame.
    Vec3 lastAsked;
    std::optional<MeshPoint> lastFound;
};

} // namespace engine
