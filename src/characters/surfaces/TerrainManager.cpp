/*
 * Builds and holds the texture detectors that SurfaceAt searches on terrain. Creation builds them
 * once from the active terrains, and each later call to CacheAllTerrains replaces the whole list.
 */
#include "characters/surfaces/TerrainManager.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void TerrainManager::Describe(TypeBuilder<TerrainManager>& type) {
    type.Field("excludingTerrains", &TerrainManager::excludingTerrains);
}

void TerrainManager::OnCreate() {
    Singleton::OnCreate();
    // The stored names count only because they are passed here; a call without an argument leaves
    // no terrain out.
    CacheAllTerrains(excludingTerrains);
}

void TerrainManager::CacheAllTerrains(std::span<const std::string> excluding) {
    // This destroys the old detectors, so references to them end here.
    std::vector<TerrainTextureDetector>& detectors = terrainTextureDetectors.emplace();
    for (const Ref<Terrain>& terrain : Terrain::Active()) {
        if (std::ranges::find(excluding, terrain->Name()) == excluding.end()) {
            // The detector's constructor reads the terrain's data, so a terrain without any gets
            // an empty entry instead.
            detectors.push_back(terrain->GetData() ? TerrainTextureDetector(terrain) : TerrainTextureDetector());
        }
    }
}

int TerrainManager::GetTerrainTextureDetectorsLength() const {
    return terrainTextureDetectors ? static_cast<int>(terrainTextureDetectors->size()) : 0;
}

const TerrainTextureDetector& TerrainManager::GetTerrainTextureDetector(int index) const {
    return terrainTextureDetectors.value().at(index);
}

void TerrainManager::SetTerrainTextureDetector(int index, TerrainTextureDetector value) {
    terrainTextureDetectors.value().at(index) = std::move(value);
}

} // namespace TarnwickFPSRuntime::SystemModules
