/*
 * Exposes the section list to the engine as fields and turns a section's name into the path of its
 * file. The four default sections fill the list of a new configuration. GetSectionPath finds the
 * entry, picks the install or data folder as its base, makes the subfolder and joins the file's
 * name and extension.
 */
#include "interface/settings/store/SettingsConfig.h"

#include "engine/frame/Application.h"

#include <algorithm>

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void SettingsConfig::Section::Describe(TypeBuilder<Section>& type) {
    type.Field("directory", &Section::directory)
        .Field("name", &Section::name)
        .Field("fileName", &Section::fileName)
        .Field("relativePath", &Section::relativePath)
        .Field("fileExtension", &Section::fileExtension);
}

SettingsConfig::Section::Section(Directory directory, std::string name, std::string fileName, std::string relativePath,
                                 std::string fileExtension)
    : directory(directory),
      name(std::move(name)),
      fileName(std::move(fileName)),
      relativePath(std::move(relativePath)),
      fileExtension(std::move(fileExtension)) {}

void SettingsConfig::Describe(TypeBuilder<SettingsConfig>& type) {
    type.Field("sections", &SettingsConfig::sections);
}

std::vector<SettingsConfig::Section> SettingsConfig::DefalutSections() {
    using enum Section::Directory;
    return {{Persistent, "General", "general", "Config", "txt"},
            {Persistent, "Video", "video", "Config", "txt"},
            {Persistent, "Audio", "audio", "Config", "txt"},
            {Persistent, "Input", "input", "Config", "txt"}};
}

std::optional<std::filesystem::path> SettingsConfig::GetSectionPath(std::string_view name) const {
    // Names are compared exactly, and of two sections with the same name the first one listed is
    // used.
    const auto section = std::ranges::find(sections, name, &Section::GetName);
    if (section == sections.end()) {
        return std::nullopt;
    }
    const bool installed = section->GetDirectory() == Section::Directory::Installed;
    const std::filesystem::path base = installed ? Application::InstallFolder() : Application::DataFolder();
    if (base.empty()) {
        // This is an engaged optional that holds an empty path, which callers can tell from the
        // nullopt of an unlisted name. Returning here also stops a "Config" folder from being made
        // relative to the working directory.
        return base;
    }
    const std::filesystem::path folder = base / section->GetRelativePath();
    // A folder that cannot be made still lets defaults load; a save reports the failure.
    std::error_code unmade;
    // The overload with an error code reports a failure there and does not throw it.
    std::filesystem::create_directories(folder, unmade);
    // The default General section gives "general.txt" in "Config" below the base.
    return folder / fmt::format("{}.{}", section->GetFileName(), section->GetFileExtension());
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
