#pragma once

#include "interface/settings/store/SettingsConfig.h"

#include <map>

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// The player's settings: named sections of values, read at start-up and written on request.
class SettingsSystem {
public:
    // Each is raised with the section's name.
    static inline engine::StaticEvent<const std::string&> OnLoadCallback;
    /// Processors answer by adding their values.
    static inline engine::StaticEvent<const std::string&> OnBeforeSaveCallback;
    /// Receivers answer by applying theirs.
    static inline engine::StaticEvent<const std::string&> OnSaveCallback;

    /// Takes the first configuration among the assets, or else a default one, and loads it all. It is a start-up hook.
    static void Initialize();

    /// A section whose file cannot be read is logged and left out, and so cannot be saved over.
    static void LoadAll();
    /// A file with bad contents is logged and set aside, and its section starts empty. Throws if it cannot be read.
    static void Load(const std::string& section);
    static void SaveAll();
    /// Does nothing unless the section is loaded. Throws if the file cannot be written, which leaves it as it was.
    static void Save(const std::string& section);

    static std::optional<SettingValue> TryGetValue(const std::string& section, std::string_view guid);
    /// Throws `std::out_of_range` unless the section is loaded.
    static void AddValue(const std::string& section, std::string_view guid, SettingValue value);
    static void RemoveValue(const std::string& section, std::string_view guid);

private:
    static inline engine::RunLong<engine::Ref<SettingsConfig>> Config;
    static inline engine::RunLong<std::map<std::string, SectionValues>> Buffer;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
