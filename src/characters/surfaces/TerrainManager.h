#pragma once

#include "characters/surfaces/TerrainTextureDetector.h"
#include "core/utilities/Singleton.h"

#include <optional>
#include <span>

namespace TarnwickFPSRuntime::SystemModules {

/// Keeps a detector for each terrain that is active when it is created. Later terrains need `CacheAllTerrains`.
class TerrainManager final : public CoreModules::Singleton<TerrainManager> {
public:
    /// Absent until it has been built. A terrain without data has an entry of no terrain.
    using Detectors = std::optional<std::vector<TerrainTextureDetector>>;

    static void Describe(engine::TypeBuilder<TerrainManager>& type);

    /// Builds the detectors anew, leaving out the terrains with those names.
    void CacheAllTerrains(std::span<const std::string> excluding = {});

    // A bad index throws `std::out_of_range`; reading or writing one detector before they are built throws
    // `std::bad_optional_access`.
    const Detectors& GetTerrainTextureDetectors() const { return terrainTextureDetectors; }
    void SetTerrainTextureDetectors(Detectors value) { terrainTextureDetectors = std::move(value); }
    int GetTerrainTextureDetectorsLength() const;
    const TerrainTextureDetector& GetTerrainTextureDetector(int index) const;
    void SetTerrainTextureDetector(int index, TerrainTextureDetector value);
    const std::vector<std::string>& GetExcludingTerrains() const { return excludingTerrains; }
    void SetExcludingTerrains(std::vector<std::string> names) { excludingTerrains = std::move(names); }
    const std::string& GetExcludingTerrain(int index) const { return excludingTerrains.at(index); }
    void SetExcludingTerrain(int index, std::string name) { excludingTerrains.at(index) = std::move(name); }

private:
    void OnCreate() override;

    std::vector<std::string> excludingTerrains;

    Detectors terrainTextureDetectors;
};

} // namespace TarnwickFPSRuntime::SystemModules
