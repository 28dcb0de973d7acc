#pragma once

#include "characters/surfaces/DecalMapping.h"
#include "engine/physics/Contacts.h"

#include <span>

namespace TarnwickFPSRuntime::SystemModules {

class PoolManager;
class TerrainManager;

/// Leaves the mark that fits a surface: a pooled object that faces out of it and moves with it.
class Decal {
public:
    /// Fixes the decal to the hit's transform. None without a mapping, or on a surface that has no decal in it.
    static engine::Ref<PoolObject> Spawn(engine::Ref<DecalMapping> mapping, const engine::Hit& hitInfo);
    /// Fixes the decal to the other collider's own transform.
    static engine::Ref<PoolObject> Spawn(engine::Ref<DecalMapping> mapping, const engine::ContactPoint& contactPoint);

    /// Draws one of the templates for the surface of `other` at `point`.
    static bool TryGetDecal(engine::Ref<PoolObject>& decal, engine::Ref<DecalMapping> mapping,
                            engine::Ref<engine::Collider> other, engine::Vec3 point);
    /// All of them, as a view into the mapping. True if the surface has a list, even an empty one.
    static bool TryGetDecals(std::span<const engine::Ref<PoolObject>>& decals, engine::Ref<DecalMapping> mapping,
                             engine::Ref<engine::Collider> other, engine::Vec3 point);

private:
    static engine::Ref<PoolObject> Place(engine::Ref<DecalMapping> mapping, const engine::ContactPoint& spot,
                                         engine::Ref<engine::Transform> parent);

    // Each is kept until it is destroyed.
    static inline engine::RunLong<engine::Ref<TerrainManager>> TerrainManagerInstance;
    static inline engine::RunLong<engine::Ref<PoolManager>> PoolManagerInstance;
};

} // namespace TarnwickFPSRuntime::SystemModules
