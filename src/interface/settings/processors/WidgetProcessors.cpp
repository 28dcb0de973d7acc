/*
 * Describes the fields of the widget-backed processors and implements the global volume, which,
 * unlike the plain slider, acts on the sound listener itself both when saving and when loading.
 */
#include "interface/settings/processors/WidgetProcessors.h"

#include "engine/audio/Sound.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void SliderSettingsProcessor::Describe(TypeBuilder<SliderSettingsProcessor>& type) {
    type.Base<SettingsProcessor>()
        .Field("slider", &SliderSettingsProcessor::slider)
        .Field("defaultValue", &SliderSettingsProcessor::defaultValue);
}

SettingValue GlobalVolumeSettingsProcessor::OnSave() {
    Sound::SetListenerVolume(slider->Value());
    return slider->Value();
}

void GlobalVolumeSettingsProcessor::OnLoad(const SettingValue& value) {
    // A number outside 0 to 1 is clamped, so 1.4 loads as 1, while a value that yields no number
    // is refused and leaves the volume unchanged.
    if (const std::optional<double> number = NumberOf(value)) {
        Sound::SetListenerVolume(static_cast<float>(Clamp(*number, 0.0, 1.0)));
    } else {
        Refuse(value);
    }
    // Reading the listener back after either branch makes the slider show the volume in force,
    // even when the stored value was refused.
    slider->SetValue(Sound::ListenerVolume());
}

void ToggleSettingsProcessor::Describe(TypeBuilder<ToggleSettingsProcessor>& type) {
    type.Base<SettingsProcessor>()
        .Field("toggle", &ToggleSettingsProcessor::toggle)
        .Field("defaultValue", &ToggleSettingsProcessor::defaultValue);
}

void InputFieldSettingsProcessor::Describe(TypeBuilder<InputFieldSettingsProcessor>& type) {
    type.Base<SettingsProcessor>()
        .Field("inputField", &InputFieldSettingsProcessor::inputField)
        .Field("defaultValue", &InputFieldSettingsProcessor::defaultValue);
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
