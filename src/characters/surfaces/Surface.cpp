/*
 * Finds the key under which a mapping lists the surface at a struck point. Terrain is resolved
 * through the manager's detectors and other surfaces through their physic material.
 */
#include "characters/surfaces/Surface.h"

#include "characters/surfaces/TerrainManager.h"
#include "core/utilities/TNC.h"
#include "engine/rendering/Texture.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

Ref<Asset> SurfaceAt(Vec3 point, const Collider& collider, const Transform& struck, Ref<TerrainManager> terrains,
                     const SurfaceFilter& isMapped) {
    // Only a list that was never built falls back to the material; one that is built but empty
    // gives none on terrain.
    if (!struck.GetObject().HasTag(CoreModules::TNC::Terrain) || !terrains || !terrains->GetTerrainTextureDetectors()) {
        const Ref<Asset> material = collider.GetMaterial();
        return material && isMapped(material) ? material : nullptr;
    }
    for (const TerrainTextureDetector& detector : *terrains->GetTerrainTextureDetectors()) {
        // Entries without a terrain are skipped before their texture is asked for.
        if (detector.GetTerrain() && &detector.GetTerrain()->GetTransform() == &struck) {
            if (const Ref<Asset> texture = detector.GetActiveTexture(point); texture && isMapped(texture)) {
                return texture;
            }
        }
    }
    return nullptr;
}

} // namespace TarnwickFPSRuntime::SystemModules
