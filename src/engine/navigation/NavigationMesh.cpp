#include "engine/navigation/NavigationMesh.h"

#include <DetourAlloc.h>
#include <DetourPathCorridor.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int SearchNodes = 4096;
constexpr int MaxCorners = 128;
constexpr int MaxSlidePolygons = 16;
constexpr float FirstSearchRadius = 2.0f;

} // namespace

NavigationMesh::NavigationMesh(unsigned char* tile, int size) {
    // The polygons own the tile only once they have taken it in.
    if (dtStatusFailed(polygons.init(tile, size, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        throw std::runtime_error("the navigation mesh could not be loaded");
    }
    if (dtStatusFailed(query.init(&polygons, SearchNodes))) {
        throw std::runtime_error("the navigation mesh could not be loaded");
    }
    const dtMeshHeader& header = *std::as_const(polygons).getTile(0)->header;
    bounds = {glm::make_vec3(header.bmin), glm::make_vec3(header.bmax)};
}

std::optional<MeshPoint> NavigationMesh::Nearest(Vec3 point, float maxDistance) {
    if (!IsFinite(point)) {
        return std::nullopt;
    }
    if (!lastFound || point != lastAsked) {
        lastAsked = point;
        lastFound = SearchOutwards(point, maxDistance);
    }
    return lastFound && Distance(lastFound->position, point) <= maxDistance ? lastFound : std::nullopt;
}

/// The true nearest point, or none if the search has passed `maxDistance`. A point further outside than the mesh's
/// span is first brought in to that distance, and then only a point near the nearest is found.
std::optional<MeshPoint> NavigationMesh::SearchOutwards(Vec3 point, float maxDistance) const {
    // The cost of a search grows with its box, so a point far outside is brought closer first.
    const float span = Length(bounds.Size());
    const Vec3 center = glm::clamp(point, bounds.min - span, bounds.max + span);
    for (float radius = FirstSearchRadius;; radius *= 4.0f) {
        MeshPoint found;
        const Vec3 extents(radius);
        query.findNearestPoly(&center.x, &extents.x, &filter, &found.polygon, &found.position.x);
        if (found.polygon != 0 && Distance(found.position, center) <= radius) {
            return found;
        }
        if (radius >= maxDistance || radius > 4.0f * span) {
            return std::nullopt;
        }
    }
}

Vec3 NavigationMesh::ClosestOn(dtPolyRef polygon, Vec3 point) const {
    Vec3 closest = point;
    query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    return closest;
}

Route NavigationMesh::FindRoute(const MeshPoint& start, const MeshPoint& goal) const {
    Route route;
    const auto endsAtGoal = [&] { return route.count > 0 && route.polygons[route.count - 1] == goal.polygon; };

    // A straight line is both cheaper and better than what a search finds.
    float reach = 0.0f;
    Vec3 wallNormal;
    query.raycast(start.polygon, &start.position.x, &goal.position.x, &filter, &reach, &wallNormal.x,
                  route.polygons.data(), &route.count, Route::MaxPolygons);
    if (!endsAtGoal()) {
        query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter, route.polygons.data(),
                       &route.count, Route::MaxPolygons);
    }
    if (route.count == 0) {
        route.polygons[route.count++] = start.polygon;
    }
    route.reachesGoal = endsAtGoal();
    route.end = goal.position;
    if (!route.reachesGoal) {
        EndNear(goal.position, route);
    }
    return route;
}

/// A failed search ends on a polygon that is only roughly the nearest. Sliding on along the wall finds a better end.
void NavigationMesh::EndNear(Vec3 goal, Route& route) const {
    const dtPolyRef last = route.polygons[route.count - 1];
    const Vec3 from = ClosestOn(last, goal);
    dtPolyRef visited[MaxSlidePolygons];
    int count = 0;
    query.moveAlongSurface(last, &from.x, &goal.x, &filter, &route.end.x, visited, &count, MaxSlidePolygons);
    route.count = dtMergeCorridorEndMoved(route.polygons.data(), route.count, Route::MaxPolygons, visited, count);
    route.end = ClosestOn(route.polygons[route.count - 1], route.end);
}

Vec3 NavigationMesh::Slide(const MeshPoint& from, Vec3 to) const {
    Vec3 reached;
    dtPolyRef visited[MaxSlidePolygons];
    int count = 0;
    if (dtStatusFailed(query.moveAlongSurface(from.polygon, &from.position.x, &to.x, &filter, &reached.x, visited,
                                              &count, MaxSlidePolygons))) {
        return from.position;
    }
    float height = from.position.y;
    query.getPolyHeight(count > 0 ? visited[count - 1] : from.polygon, &reached.x, &height);
    reached.y = height;
    return reached;
}

bool NavigationMesh::FindPath(const std::optional<MeshPoint>& start, NavigationPath& path) {
    const std::optional<MeshPoint> goal = Nearest(path.destination, Infinity);
    if (!start || !goal) {
        return false;
    }
    const Route route = FindRoute(*start, *goal);
    float corners[3 * MaxCorners];
    int count = 0;
    query.findStraightPath(&start->position.x, &route.end.x, route.polygons.data(), route.count, corners, nullptr,
                           nullptr, &count, MaxCorners);
    path.corners.reserve(MaxCorners);
    for (int i = 0; i < count; ++i) {
        path.corners.push_back(glm::make_vec3(&corners[3 * i]));
    }
    path.status = route.reachesGoal ? PathStatus::Complete : PathStatus::Partial;
    return true;
}

} // namespace engine
