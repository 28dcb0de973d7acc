#pragma once

#include "engine/Engine.h"

#include <optional>
#include <vector>

namespace engine {

enum class PathStatus {
    Complete,
    Partial, ///< The destination cannot be reached; the path ends as near to it as it can.
    Invalid
};

/// A way across the navigation mesh. Keep one and fill it again: it reuses its memory.
struct NavigationPath {
    PathStatus status = PathStatus::Invalid;
    Vec3 destination;          ///< As it was asked for.
    std::vector<Vec3> corners; ///< From start to end, both included.

    /// Makes it an invalid path to `newDestination`.
    void Clear(Vec3 newDestination = {});
};

/// Questions to the navigation mesh, which is that of the `NavigationSurface` enabled last.
class Navigation {
public:
    static bool HasMesh();
    /// The walkable point nearest to `point`; none if there is none within `maxDistance`.
    static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = Infinity);
    /// Plans between the walkable points nearest to `from` and `to`. False if the path is invalid.
    static bool FindPath(Vec3 from, Vec3 to, NavigationPath& path);
};

/// Makes surfaces and agents known to data.
void RegisterNavigationTypes();

} // namespace engine
