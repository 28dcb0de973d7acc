/*
 * Applies named quality levels to the engine's current Quality object, which the processors here
 * share, each writing its own fields. Anisotropic filtering and shadows look the chosen name up in
 * a table of level objects, and the level found writes itself. Texture detail has no table: the
 * option's position in the dropdown gives the limit directly. The tables and labels are described
 * fields as well, so the values in this code are starting values.
 */
#include "interface/settings/processors/QualityProcessors.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void AnisotropicFilteringLevel::Describe(TypeBuilder<AnisotropicFilteringLevel>& type) {
    using Self = AnisotropicFilteringLevel;
    type.Field("name", &Self::name).Field("state", &Self::state).Field("level", &Self::level);
}

void AnisotropicFilteringLevel::Apply() const {
    Quality::Current().anisotropy = state;
    // The Disabled entry's level of 0 is raised to 1 here, and a level of 20 would be lowered to
    // 16.
    Quality::Current().anisotropyLevel = Clamp(level, 1, 16);
}

void AnisoLevelSettingsProcessor::Describe(TypeBuilder<AnisoLevelSettingsProcessor>& type) {
    // The described names differ from the members they bind: defaultLevel stands for defaultName
    // and levels for table.
    type.Base<OptionsProcessor>()
        .Field("defaultLevel", &AnisoLevelSettingsProcessor::defaultName)
        .Field("levels", &AnisoLevelSettingsProcessor::table);
}

std::vector<AnisotropicFilteringLevel> AnisoLevelSettingsProcessor::DefaultLevels() {
    using enum Anisotropy;
    // The constructor passes 3 with this table, the index of High counted from 0. A row inserted
    // above High would therefore move the default to another level.
    return {{"Disabled", Disabled, 0},
            {"Low", Enabled, 3},
            {"Medium", Enabled, 7},
            {"High", Enabled, 16},
            {"Ultra", Forced, 16}};
}

void AnisoLevelSettingsProcessor::Apply(const std::string& option) {
    // A name that is not in the table leaves the quality settings untouched.
    if (const auto level = std::ranges::find(table, option, &NamedLevel::GetName); level != table.end()) {
        level->Apply();
    }
}

void ShadowLevel::Describe(TypeBuilder<ShadowLevel>& type) {
    type.Field("name", &ShadowLevel::name)
        .Field("quality", &ShadowLevel::quality)
        .Field("resolution", &ShadowLevel::resolution)
        .Field("projection", &ShadowLevel::projection)
        .Field("mode", &ShadowLevel::mode)
        .Field("distance", &ShadowLevel::distance)
        .Field("nearPlaneOffset", &ShadowLevel::nearPlaneOffset);
}

// The shadowmask mode is not a parameter, so levels built here keep the member's initial
// DistanceShadowmask.
ShadowLevel::ShadowLevel(std::string name, ShadowEdges quality, ShadowDetail resolution, ShadowFit projection,
                         int distance, int nearPlaneOffset)
    : NamedLevel(std::move(name)),
      quality(quality),
      resolution(resolution),
      projection(projection),
      distance(distance),
      nearPlaneOffset(nearPlaneOffset) {}

void ShadowLevel::Apply() const {
    Quality& current = Quality::Current();
    current.shadows = quality;
    current.shadowDetail = resolution;
    current.shadowFit = projection;
    // Distances are kept as whole numbers in a level and converted to the engine's floats here.
    current.shadowDistance = static_cast<float>(distance);
    current.shadowNearOffset = static_cast<float>(nearPlaneOffset);
}

void ShadowSettingsProcessor::Describe(TypeBuilder<ShadowSettingsProcessor>& type) {
    type.Base<OptionsProcessor>()
        .Field("defaultLevel", &ShadowSettingsProcessor::defaultName)
        .Field("levels", &ShadowSettingsProcessor::table);
}

std::vector<ShadowLevel> ShadowSettingsProcessor::DefaultLevels() {
    // Disabled turns shadows off through ShadowEdges::None as well as a distance of 0. As with
    // anisotropy, the order matters because the constructor refers to High by index 3.
    return {{"Disabled", ShadowEdges::None, ShadowDetail::Low, ShadowFit::Close, 0, 0},
            {"Low", ShadowEdges::Hard, ShadowDetail::Low, ShadowFit::Close, 35, 3},
            {"Medium", ShadowEdges::Hard, ShadowDetail::Medium, ShadowFit::Close, 75, 3},
            {"High", ShadowEdges::Soft, ShadowDetail::High, ShadowFit::Stable, 100, 3},
            {"Ultra", ShadowEdges::Soft, ShadowDetail::VeryHigh, ShadowFit::Stable, 125, 3}};
}

void TexturesSettingsProcessor::Describe(TypeBuilder<TexturesSettingsProcessor>& type) {
    using Self = TexturesSettingsProcessor;
    // The default is a text of its own, so changing the label in level3 does not change
    // defaultValue with it.
    type.Base<OptionsProcessor>()
        .Field("defaultValue", &Self::defaultValue)
        .Field("level1", &Self::level1)
        .Field("level2", &Self::level2)
        .Field("level3", &Self::level3)
        .Field("level4", &Self::level4);
}

void TexturesSettingsProcessor::Apply(const std::string& option) {
    constexpr int CoarsestLimit = 3;
    if (const int index = dropdown->IndexOf(option); index >= 0) {
        // Position counts, not wording: the third label has index 2 and gives a limit of 3 - 2 =
        // 1.
        Quality::Current().textureLimit = CoarsestLimit - index;
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
