#pragma once

#include "engine/Engine.h"
#include "interface/settings/store/SettingValue.h"

#include <filesystem>

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Lists the sections of the settings and says where each one's file is. A subclass gives the files their format.
class SettingsConfig : public engine::Asset {
public:
    class Section {
    public:
        enum class Directory { Persistent, Installed };
        friend engine::EnumNames NamesOf(Directory) { return "Persistent Installed"; }

        static void Describe(engine::TypeBuilder<Section>& type);

        Section() = default;
        Section(Directory directory, std::string name, std::string fileName, std::string relativePath,
                std::string fileExtension);

        Directory GetDirectory() const { return directory; }
        void SetDirectory(Directory value) { directory = value; }
        const std::string& GetName() const { return name; }
        void SetName(std::string value) { name = std::move(value); }
        const std::string& GetFileName() const { return fileName; }
        void SetFileName(std::string value) { fileName = std::move(value); }
        const std::string& GetRelativePath() const { return relativePath; }
        void SetRelativePath(std::string value) { relativePath = std::move(value); }
        const std::string& GetFileExtension() const { return fileExtension; }
        void SetFileExtension(std::string value) { fileExtension = std::move(value); }

    private:
        Directory directory = Directory::Persistent;
        std::string name;
        std::string fileName;
        std::string relativePath;  ///< The folder below `directory`.
        std::string fileExtension; ///< Without the dot.
    };

    static void Describe(engine::TypeBuilder<SettingsConfig>& type);
    /// General, Video, Audio and Input, as text files in "Config" under the player's data folder.
    static std::vector<Section> DefalutSections();

    virtual void Save(const std::filesystem::path& path, const SectionValues& buffer) = 0;
    /// Throws `SectionFormatError` for a file whose contents are bad, and `std::system_error` for one that cannot be
    /// read.
    virtual SectionValues Load(const std::filesystem::path& path) = 0;

    /// The section's file, whose folder is made if need be. None for an unlisted name, and empty in a run that keeps
    /// nothing.
    std::optional<std::filesystem::path> GetSectionPath(std::string_view name) const;
    Section GetSection(int index) const { return sections.at(static_cast<std::size_t>(index)); }
    const std::vector<Section>& GetSections() const { return sections; }
    int GetSectionCount() const { return static_cast<int>(sections.size()); }

private:
    std::vector<Section> sections = DefalutSections();
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
