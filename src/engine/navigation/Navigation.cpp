/*
 * Answers static questions by passing them to the current mesh of the NavigationWorld service,
 * which is looked up anew on each call and may be null.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

void NavigationPath::Clear(Vec3 newDestination) {
    status = PathStatus::Invalid;
    destination = newDestination;
    corners.clear();
}

bool Navigation::HasMesh() {
    return Service<NavigationWorld>().Mesh() != nullptr;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    NavigationMesh* mesh = Service<NavigationWorld>().Mesh();
    const std::optional<MeshPoint> found = mesh != nullptr ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return found ? std::optional(found->position) : std::nullopt;
}

bool Navigation::FindPath(Vec3 from, Vec3 to, NavigationPath& path) {
    path.Clear(to);
    NavigationMesh* mesh = Service<NavigationWorld>().Mesh();
    // The start snaps to the mesh from however far away. The destination travels inside `path`,
    // where Clear has just put it, so Clear has to come first.
    return mesh != nullptr && mesh->FindPath(mesh->Nearest(from, Infinity), path);
}

void RegisterNavigationTypes() {
    RegisterTypes<NavigationSurface, NavigationAgent>();
}

} // namespace engine
