#pragma once

#include "interface/settings/store/SettingsConfig.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Keeps each section as one line of text; see `SectionFormat.h`.
class JSONSettingsConfig : public SettingsConfig {
public:
    /// The most bytes that a section's line may have: room for thousands of settings.
    static constexpr std::size_t LongestLine = 256 * 1024;

    /// Replaces the file in one step. An empty section leaves it alone.
    void Save(const std::filesystem::path& path, const SectionValues& buffer) override;
    /// Reads the first line only. A missing file is an empty section.
    SectionValues Load(const std::filesystem::path& path) override;

protected:
    /// Where a subclass can transform the line on its way to the file, and back.
    virtual std::string OnCompressedJson(std::string json) { return json; }
    virtual std::string OnReadJson(std::string text) { return text; }
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
