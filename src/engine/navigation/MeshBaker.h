#pragma once

#include "engine/navigation/NavigationSurface.h"

#include <span>

namespace engine {

/// Something to walk on or around.
struct BakeSolid {
    std::vector<Vec3> corners; ///< Three for each triangle, in the world, in either winding. Never empty.
    bool convex = false;       ///< If so it is filled, so that nobody can stand inside it.
};

/// Null if nothing is walkable. Throws if the area is too large for the cell size.
std::unique_ptr<NavigationMesh> BakeMesh(std::span<const BakeSolid> solids, const BakeSettings& settings);

} // namespace engine
