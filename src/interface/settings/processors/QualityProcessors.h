#pragma once

#include "engine/rendering/Quality.h"
#include "interface/settings/processors/DropdownProcessors.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

class AnisotropicFilteringLevel : public NamedLevel {
public:
    static void Describe(engine::TypeBuilder<AnisotropicFilteringLevel>& type);

    AnisotropicFilteringLevel() = default;
    AnisotropicFilteringLevel(std::string name, engine::Anisotropy state, int level)
        : NamedLevel(std::move(name)), state(state), level(level) {}

    void Apply() const;

    engine::Anisotropy GetState() const { return state; }
    void SetState(engine::Anisotropy value) { state = value; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }

private:
    engine::Anisotropy state = engine::Anisotropy::Enabled;
    int level = 16;
};

/// Chooses how sharp textures stay at a glancing angle; "High" by default.
class AnisoLevelSettingsProcessor final : public TableProcessor<AnisotropicFilteringLevel> {
public:
    static void Describe(engine::TypeBuilder<AnisoLevelSettingsProcessor>& type);
    static std::vector<AnisotropicFilteringLevel> DefaultLevels();

    AnisoLevelSettingsProcessor() : TableProcessor(DefaultLevels(), 3) {}

private:
    /// Of several levels with one name, the first counts.
    void Apply(const std::string& option) override;
};

/// How baked shadows would be blended with real-time ones. The renderer bakes nothing, so it is stored and shown only.
enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
inline engine::EnumNames NamesOf(ShadowmaskMode) {
    return "Shadowmask DistanceShadowmask";
}

class ShadowLevel : public NamedLevel {
public:
    static void Describe(engine::TypeBuilder<ShadowLevel>& type);

    ShadowLevel() = default;
    ShadowLevel(std::string name, engine::ShadowEdges quality, engine::ShadowDetail resolution,
                engine::ShadowFit projection, int distance, int nearPlaneOffset);

    void Apply() const;

    engine::ShadowEdges GetQuality() const { return quality; }
    void SetQuality(engine::ShadowEdges value) { quality = value; }
    engine::ShadowDetail GetResolution() const { return resolution; }
    void SetResolution(engine::ShadowDetail value) { resolution = value; }
    engine::ShadowFit GetProjection() const { return projection; }
    void SetProjection(engine::ShadowFit value) { projection = value; }
    ShadowmaskMode GetMode() const { return mode; }
    void SetMode(ShadowmaskMode value) { mode = value; }
    int GetDistance() const { return distance; }
    void SetDistance(int value) { distance = value; }
    int GetNearPlaneOffset() const { return nearPlaneOffset; }
    void SetNearPlaneOffset(int value) { nearPlaneOffset = value; }

private:
    engine::ShadowEdges quality = engine::ShadowEdges::Hard;
    engine::ShadowDetail resolution = engine::ShadowDetail::Medium;
    engine::ShadowFit projection = engine::ShadowFit::Stable;
    ShadowmaskMode mode = ShadowmaskMode::DistanceShadowmask;
    int distance = 75;       ///< Metres.
    int nearPlaneOffset = 3; ///< Metres.
};

/// Chooses how fine the sun's shadows are and how far they reach; "High" by default.
class ShadowSettingsProcessor final : public TableProcessor<ShadowLevel> {
public:
    static void Describe(engine::TypeBuilder<ShadowSettingsProcessor>& type);
    static std::vector<ShadowLevel> DefaultLevels();

    ShadowSettingsProcessor() : TableProcessor(DefaultLevels(), 3) {}
};

/// Chooses how many of their finest mip levels textures go without: three at `level1`, none at `level4`.
class TexturesSettingsProcessor final : public OptionsProcessor {
public:
    static void Describe(engine::TypeBuilder<TexturesSettingsProcessor>& type);

    SettingValue GetDefaultValue() const override { return defaultValue; }

private:
    std::vector<std::string> Options() const override { return {level1, level2, level3, level4}; }
    void Apply(const std::string& option) override;

    std::string defaultValue = "High";
    std::string level1 = "Low";
    std::string level2 = "Medium";
    std::string level3 = "High";
    std::string level4 = "Ultra";
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
