/*
 * Picks a random decal for the surface that was hit and has the pool place it at that point,
 * facing along the normal and parented to what was hit. Both kinds of contact go through `Place`.
 * Without a mapping, a collider, a surface with decals or a pool, the result is null.
 */
#include "characters/surfaces/Decal.h"

#include "characters/pooling/PoolManager.h"
#include "characters/surfaces/Surface.h"
#include "characters/surfaces/TerrainManager.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

/// None while the game is quitting.
template <class Manager>
Ref<Manager> Fetch(Ref<Manager>& kept) {
    // An instance once found is reused; as long as there is none, each call asks again.
    if (!kept) {
        kept = Manager::GetRuntimeInstance();
    }
    return kept;
}

} // namespace

Ref<PoolObject> Decal::Spawn(Ref<DecalMapping> mapping, const Hit& hitInfo) {
    return Place(mapping, {hitInfo.point, hitInfo.normal, hitInfo.collider}, hitInfo.transform);
}

Ref<PoolObject> Decal::Spawn(Ref<DecalMapping> mapping, const ContactPoint& contactPoint) {
    const Ref<Collider> other = contactPoint.otherCollider;
    // Checked this early because the parent is read from the collider.
    return other ? Place(mapping, contactPoint, other->GetTransform()) : nullptr;
}

Ref<PoolObject> Decal::Place(Ref<DecalMapping> mapping, const ContactPoint& spot, Ref<Transform> parent) {
    Ref<PoolObject> decal;
    if (!TryGetDecal(decal, mapping, spot.otherCollider, spot.point)) {
        return nullptr;
    }
    const Ref<PoolManager> pool = Fetch(*PoolManagerInstance);
    return pool ? pool->CreateOrPop(decal, spot.point, LookRotation(spot.normal), parent) : nullptr;
}

bool Decal::TryGetDecal(Ref<PoolObject>& decal, Ref<DecalMapping> mapping, Ref<Collider> other, Vec3 point) {
    std::span<const Ref<PoolObject>> decals;
    // The result can be ignored, as a failed search leaves the list empty and the next line tests
    // for that.
    TryGetDecals(decals, mapping, other, point);
    decal = decals.empty() ? nullptr : decals[Random().Range(0, static_cast<int>(decals.size()))];
    return static_cast<bool>(decal);
}

bool Decal::TryGetDecals(std::span<const Ref<PoolObject>>& decals, Ref<DecalMapping> mapping, Ref<Collider> other,
                         Vec3 point) {
    decals = {};
    if (!mapping || !other) {
        return false;
    }
    // Only a surface for which the mapping has a list counts as a match; reading the list below
    // without a check relies on this.
    const auto hasList = [&mapping](Ref<Asset> key) {
        const PoolObjectStorage* storage = mapping->Find(key);
        return storage != nullptr && storage->GetStorageData();
    };
    const Ref<Asset> surface = SurfaceAt(point, *other, other->GetTransform(), Fetch(*TerrainManagerInstance), hasList);
    if (surface) {
        // The span owns nothing, so it must not outlive the list that it points to.
        decals = *mapping->GetValue(surface).GetStorageData();
    }
    return static_cast<bool>(surface);
}

} // namespace TarnwickFPSRuntime::SystemModules
