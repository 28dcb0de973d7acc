#pragma once

#include "engine/terrain/Terrain.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Tells which layer of a terrain lies on top at a place. It reads a copy of the paint, so later repainting shows only
/// once the data is set again.
class TerrainTextureDetector {
public:
    /// Of no terrain.
    TerrainTextureDetector() = default;
    explicit TerrainTextureDetector(engine::Ref<engine::Terrain> terrain);

    /// The heaviest layer at a world position, and the first of equals; 0 without any. Beyond the edge, the edge's.
    int GetActiveTextureId(engine::Vec3 position) const;
    /// That layer's texture; none on a terrain without layers.
    engine::Ref<engine::Texture> GetActiveTexture(engine::Vec3 position) const;

    engine::Ref<engine::Terrain> GetTerrain() const { return terrain; }
    engine::Ref<engine::TerrainData> GetTerrainData() const { return terrainData; }
    void SetTerrainData(engine::Ref<engine::TerrainData> value);
    const engine::AlphaMaps& GetSplatmapData() const { return splatmapData; }
    int GetAlphamapWidth() const { return splatmapData.Width(); }
    int GetAlphamapHeight() const { return splatmapData.Height(); }
    /// 0 for a map without samples.
    int GetNumTextures() const { return GetAlphamapWidth() * GetAlphamapHeight() > 0 ? splatmapData.LayerCount() : 0; }

private:
    engine::Ref<engine::Terrain> terrain;
    engine::Ref<engine::TerrainData> terrainData;
    engine::AlphaMaps splatmapData;
};

} // namespace TarnwickFPSRuntime::SystemModules
