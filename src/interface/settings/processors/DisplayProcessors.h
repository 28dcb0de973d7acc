#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/widgets/TextField.h"
#include "interface/settings/processors/DropdownProcessors.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

class VSyncLevel : public NamedLevel {
public:
    static void Describe(engine::TypeBuilder<VSyncLevel>& type);

    VSyncLevel() = default;
    VSyncLevel(std::string name, int count) : NamedLevel(std::move(name)), count(count) {}

    void Apply() const;

    int GetCount() const { return count; }
    void SetCount(int value) { count = value; }

private:
    int count = 0; ///< Display refreshes per frame; 0 is off.
};

/// Chooses whether frames wait for the display; "Disabled" by default.
class VSyncSettingsProcessor final : public TableProcessor<VSyncLevel> {
public:
    static void Describe(engine::TypeBuilder<VSyncSettingsProcessor>& type);
    static std::vector<VSyncLevel> DefaultLevels() { return {{"Disabled", 0}, {"Enabled", 1}}; }

    VSyncSettingsProcessor() : TableProcessor(DefaultLevels(), 0) {}
};

class DisplayMode : public NamedLevel {
public:
    static void Describe(engine::TypeBuilder<DisplayMode>& type);

    DisplayMode() : NamedLevel("") {}
    DisplayMode(std::string name, engine::ScreenMode fullScreenMode, bool fullScreen)
        : NamedLevel(std::move(name)), fullScreenMode(fullScreenMode), fullScreen(fullScreen) {}

    void Apply() const;

    const std::string& GetDisplayName() const { return name; }
    void SetDisplayName(std::string value) { name = std::move(value); }
    engine::ScreenMode GetFullScreenMode() const { return fullScreenMode; }
    void SetFullScreenMode(engine::ScreenMode value) { fullScreenMode = value; }
    bool Fullscreen() const { return fullScreen; }
    void Fullscreen(bool value) { fullScreen = value; }

private:
    engine::ScreenMode fullScreenMode = engine::ScreenMode::ExclusiveFullScreen;
    bool fullScreen = false;
};

/// Chooses between a window and the whole display; "Fullscreen" by default.
class DisplayModeSettingsProcessor final : public TableProcessor<DisplayMode> {
public:
    static void Describe(engine::TypeBuilder<DisplayModeSettingsProcessor>& type);
    static std::vector<DisplayMode> DefaultModes();

    DisplayModeSettingsProcessor() : TableProcessor(DefaultModes(), 0) {}
};

/// Chooses among the display's resolutions, written as "1280x720".
class ResolutionSettingsProcessor final : public OptionsProcessor {
public:
    static void Describe(engine::TypeBuilder<ResolutionSettingsProcessor>& type);

    SettingValue GetDefaultValue() const override;

private:
    std::vector<std::string> Options() const override;
    void Apply(const std::string& option) override;
    bool Offers(const engine::Resolution& resolution) const;

    std::string defaultValue;      ///< Empty stands for the display's largest, offered or not.
    bool filterRefreshRate = true; ///< Offers only those at the present refresh rate.
    engine::Vec2 minResolution{1280.0f, 720.0f};
    engine::Vec2 maxResolution; ///< Zero is no limit.
    std::vector<engine::Vec2> exceptResolutions;
};

/// Chooses among the refresh rates of the present resolution; the present rate by default.
class DisplayRefreshRateSettingsProcessor final : public OptionsProcessor {
public:
    SettingValue GetDefaultValue() const override;
    /// Lists the rates again, as happens after every save. The selection stays if it can, or goes to the present rate.
    void ForceUpdateRefreshRates();

private:
    void OnCreate() override;
    void OnDestroy() override;
    std::vector<std::string> Options() const override;
    void Apply(const std::string& option) override;
};

/// Takes the target frame rate from a text field. A field that holds no number returns to the last good rate.
class FrameRateSettingsProcessor final : public SettingsProcessor {
public:
    static void Describe(engine::TypeBuilder<FrameRateSettingsProcessor>& type);

    SettingValue OnSave() override;
    void OnLoad(const SettingValue& value) override;
    SettingValue GetDefaultValue() const override { return defaultValue; }

private:
    void Apply(std::optional<int> rate);

    int defaultValue = 60;
    engine::Ref<engine::TextField> inputField;

    std::optional<int> lastGoodRate;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
