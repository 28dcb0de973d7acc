#pragma once

#include "engine/physics/Collider.h"

namespace TarnwickFPSRuntime::SystemModules {

class TerrainManager;

/// The asset that names the surface at `point`, as footstep and decal mappings are keyed; none if nothing does.
///
/// Where `struck` is tagged "Terrain" it is the texture of the layer on top there, and never a physic material.
/// Elsewhere, or without any detectors built, it is the collider's physic material.
engine::Ref<engine::Asset> SurfaceAt(engine::Vec3 point, const engine::Collider& collider,
                                     const engine::Transform& struck, engine::Ref<TerrainManager> terrains);

} // namespace TarnwickFPSRuntime::SystemModules
