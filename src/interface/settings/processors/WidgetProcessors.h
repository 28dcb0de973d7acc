#pragma once

#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "interface/settings/SettingsComponent.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Stores a slider's value as a float; a receiver puts it to use.
class SliderSettingsProcessor : public SettingsProcessor {
public:
    static void Describe(engine::TypeBuilder<SliderSettingsProcessor>& type);

    SettingValue OnSave() override { return slider->Value(); }
    void OnLoad(const SettingValue& value) override { slider->SetValue(Exactly<float>(value)); }
    SettingValue GetDefaultValue() const final { return defaultValue; }

protected:
    engine::Ref<engine::Slider> slider;
    float defaultValue = 0.0f;
};

/// Makes a slider the volume of everything that is heard; 1 by default.
class GlobalVolumeSettingsProcessor final : public SliderSettingsProcessor {
public:
    GlobalVolumeSettingsProcessor() { defaultValue = 1.0f; }

    SettingValue OnSave() override;
    void OnLoad(const SettingValue& value) override;
};

/// Stores whether a toggle is on; a receiver puts it to use.
class ToggleSettingsProcessor final : public SettingsProcessor {
public:
    static void Describe(engine::TypeBuilder<ToggleSettingsProcessor>& type);

    SettingValue OnSave() override { return toggle->IsOn(); }
    void OnLoad(const SettingValue& value) override { toggle->SetOn(Exactly<bool>(value)); }
    SettingValue GetDefaultValue() const override { return defaultValue; }

private:
    engine::Ref<engine::Toggle> toggle;
    bool defaultValue = false;
};

/// Stores a field's text; a receiver puts it to use.
class InputFieldSettingsProcessor final : public SettingsProcessor {
public:
    static void Describe(engine::TypeBuilder<InputFieldSettingsProcessor>& type);

    SettingValue OnSave() override { return inputField->GetText(); }
    void OnLoad(const SettingValue& value) override { inputField->SetText(TextOf(value)); }
    SettingValue GetDefaultValue() const override { return defaultValue; }

private:
    engine::Ref<engine::TextField> inputField;
    std::string defaultValue;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
