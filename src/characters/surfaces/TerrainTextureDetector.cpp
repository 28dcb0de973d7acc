/*
 * Finds the terrain layer with the greatest weight at a world position. SetTerrainData fetches the
 * weights once, and lookups then turn the position into a cell of that map.
 */
#include "characters/surfaces/TerrainTextureDetector.h"

#include "engine/rendering/Texture.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

int SampleAt(float offset, float extent, int samples) {
    // With 512 samples over 100 metres, an offset of 25 gives 128, while 100 gives 512 and is
    // clamped to 511.
    return Clamp(TruncateToInt(offset / extent * static_cast<float>(samples)), 0, samples - 1);
}

} // namespace

TerrainTextureDetector::TerrainTextureDetector(Ref<Terrain> terrain) : terrain(terrain) {
    SetTerrainData(terrain->GetData());
}

void TerrainTextureDetector::SetTerrainData(Ref<TerrainData> value) {
    splatmapData = value->GetAlphaMaps();
    terrainData = value;
}

int TerrainTextureDetector::GetActiveTextureId(Vec3 position) const {
    if (GetNumTextures() == 0) {
        return 0;
    }
    const Vec3 offset = position - terrain->GetTransform().Position();
    const int column = SampleAt(offset.x, terrainData->Size().x, GetAlphamapWidth());
    // Rows run along z and columns along x, and the map is indexed row first.
    const int row = SampleAt(offset.z, terrainData->Size().z, GetAlphamapHeight());

    int heaviest = 0;
    for (int layer = 1; layer < GetNumTextures(); ++layer) {
        // On a tie the lower layer stays: weights of 0.5 and 0.5 give layer 0.
        if (splatmapData.At(row, column, layer) > splatmapData.At(row, column, heaviest)) {
            heaviest = layer;
        }
    }
    return heaviest;
}

Ref<Texture> TerrainTextureDetector::GetActiveTexture(Vec3 position) const {
    const std::vector<TerrainLayer>& layers = terrainData->GetLayers();
    const int layer = GetActiveTextureId(position);
    // The check also covers a terrain without layers, for which the id is 0 as well.
    return layer < std::ssize(layers) ? layers[layer].diffuseTexture : nullptr;
}

} // namespace TarnwickFPSRuntime::SystemModules
