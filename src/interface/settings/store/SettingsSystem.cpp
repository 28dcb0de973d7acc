/*
 * Holds the loaded sections in Buffer and moves them to and from files through Config. Initialize
 * must run first, because loading and saving go through the configuration that it picks. Reading,
 * adding and removing values touch only Buffer, so a change reaches the disk when its section is
 * saved. Listeners take part through events around loading and saving.
 */
#include "interface/settings/store/SettingsSystem.h"

#include "engine/storage/Files.h"
#include "interface/settings/store/JSONSettingsConfig.h"
#include "interface/settings/store/SectionFormat.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

namespace {

// Only bad contents are handled here. A `std::system_error` from a file that cannot be read passes
// through to the caller of Load.
SectionValues LoadOrSetAside(SettingsConfig& config, const std::filesystem::path& path) {
    try {
        return config.Load(path);
    } catch (const SectionFormatError& error) {
        // Moving the file away comes first, as the next save of this section writes to the same
        // path.
        const std::filesystem::path aside = SetFileAside(path);
        Log::Error("The settings in {} are unreadable ({}), so their defaults are used. The file is kept as {}.",
                   path.string(), error.what(), aside.filename().string());
        return {};
    }
}

} // namespace

void SettingsSystem::Initialize() {
    const std::vector<Ref<SettingsConfig>> found = Assets::LoadAll<SettingsConfig>();
    Config = found.empty() ? Ref<SettingsConfig>(Service<JSONSettingsConfig>()) : found.front();
    LoadAll();
}

void SettingsSystem::LoadAll() {
    for (const SettingsConfig::Section& section : (*Config)->GetSections()) {
        // The try is inside the loop so that one unreadable file does not keep the later sections
        // from loading.
        try {
            Load(section.GetName());
        } catch (const std::system_error& error) {
            Log::Error("The {} settings cannot be loaded: {}", section.GetName(), error.what());
        }
    }
}

void SettingsSystem::Load(const std::string& section) {
    if (const auto path = (*Config)->GetSectionPath(section)) {
        // The new values are complete before the map changes, so a throw leaves the entry as it
        // was. An empty path still gets an entry, which lets AddValue work in a run that keeps
        // nothing. Loading again replaces unsaved values.
        Buffer->insert_or_assign(section, path->empty() ? SectionValues() : LoadOrSetAside(**Config, *path));
        OnLoadCallback.Raise(section);
    }
}

void SettingsSystem::SaveAll() {
    for (const SettingsConfig::Section& section : (*Config)->GetSections()) {
        Save(section.GetName());
    }
}

void SettingsSystem::Save(const std::string& section) {
    if (!Buffer->contains(section)) {
        return;
    }
    // This comes before the write so that values added by listeners are in Buffer when it is
    // written.
    OnBeforeSaveCallback.Raise(section);
    if (const auto path = (*Config)->GetSectionPath(section); path && !path->empty()) {
        (*Config)->Save(*path, Buffer->at(section));
    }
    // Reached even when there is no file to write, but not when the write throws.
    OnSaveCallback.Raise(section);
}

std::optional<SettingValue> SettingsSystem::TryGetValue(const std::string& section, std::string_view guid) {
    const auto values = Buffer->find(section);
    return values != Buffer->end() ? values->second.Find(guid) : std::nullopt;
}

void SettingsSystem::AddValue(const std::string& section, std::string_view guid, SettingValue value) {
    Buffer->at(section).Set(guid, std::move(value));
}

void SettingsSystem::RemoveValue(const std::string& section, std::string_view guid) {
    if (const auto values = Buffer->find(section); values != Buffer->end()) {
        values->second.Remove(guid);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
