#pragma once

#include "engine/Engine.h"
#include "interface/settings/store/SettingValue.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// A component that stands for one setting, and loads it in its first frame.
class SettingsComponent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SettingsComponent>& type);

    /// Shows or applies a value.
    virtual void OnLoad(const SettingValue& value) = 0;
    /// What is loaded when nothing is stored.
    virtual SettingValue GetDefaultValue() const = 0;

    void SetGuid(std::string value) { guid = std::move(value); }

protected:
    void OnStart() override { LoadStored(); }

    SettingValue StoredOrDefault() const;
    /// Loads what is stored, or the default. A stored value of the wrong type throws, naming the section and the guid.
    void LoadStored();
    /// Logs that a value makes no sense for this setting.
    void Refuse(const SettingValue& value) const;

    std::string section;
    std::string guid = NewGuid(); ///< A processor and its receivers share it.

private:
    static std::string NewGuid();
};

/// Sits on a widget of a settings screen, and stores what that shows whenever its section is saved.
class SettingsProcessor : public SettingsComponent {
public:
    /// The value to store. A processor that drives the engine also applies it here.
    virtual SettingValue OnSave() = 0;
    void OnSaveBuffer(const std::string& savedSection);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Sits by whatever a setting is for, and applies it again after each save of its section. It never writes.
class SettingsReceiver : public SettingsComponent {
public:
    void OnSaveBuffer(const std::string& savedSection);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Lets a button save the settings.
class SaveSettingsButtonHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SaveSettingsButtonHandler>& type);

    void SaveSection(const std::string& section);
    void SaveAll();
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
