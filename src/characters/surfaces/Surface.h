#pragma once

#include "engine/physics/Collider.h"

#include <functional>

namespace TarnwickFPSRuntime::SystemModules {

class TerrainManager;

/// Whether a mapping has a use for that surface.
using SurfaceFilter = std::function<bool(engine::Ref<engine::Asset>)>;

/// The asset that names the surface at `point`, as footstep and decal mappings are keyed; none unless it `isMapped`.
///
/// Where `struck` is tagged "Terrain" it is the texture of the layer on top there, from the first of its
/// detectors that gives a mapped one, and never a physic material. Elsewhere, or without any detectors built, it is the
/// collider's physic material.
engine::Ref<engine::Asset> SurfaceAt(engine::Vec3 point, const engine::Collider& collider,
                                     const engine::Transform& struck, engine::Ref<TerrainManager> terrains,
                                     const SurfaceFilter& isMapped);

} // namespace TarnwickFPSRuntime::SystemModules
