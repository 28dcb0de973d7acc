#include "characters/surfaces/Surface.h"

#include "characters/surfaces/TerrainManager.h"
#include "core/utilities/TNC.h"
#include "engine/rendering/Texture.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

Ref<Asset> SurfaceAt(Vec3 point, const Collider& collider, const Transform& struck, Ref<TerrainManager> terrains) {
    if (!struck.GetObject().HasTag(CoreModules::TNC::Terrain) || !terrains || !terrains->GetTerrainTextureDetectors()) {
        return collider.GetMaterial();
    }
    for (const TerrainTextureDetector& detector : *terrains->GetTerrainTextureDetectors()) {
        if (detector.GetTerrain() && &detector.GetTerrain()->GetTransform() == &struck) {
            return detector.GetActiveTexture(point);
        }
    }
    return nullptr;
}

} // namespace TarnwickFPSRuntime::SystemModules
