/*
 * Describes the audio receivers' fields and converts a linear volume to decibels for a mixer
 * parameter.
 */
#include "interface/settings/receivers/AudioReceivers.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void AudioMixerFloatReceiver::Describe(TypeBuilder<AudioMixerFloatReceiver>& type) {
    type.Base<SettingsReceiver>()
        .Field("mixer", &AudioMixerFloatReceiver::mixer)
        .Field("parameter", &AudioMixerFloatReceiver::parameter)
        .Field("defaultVolume", &AudioMixerFloatReceiver::defaultValue);
}

void AudioMixerFloatReceiver::Apply(float value) {
    constexpr float DecibelsPerDecade = 30.0f;
    // The logarithm has no finite result at 0, so such values go straight to the silent level. A
    // volume of 0.5 gives about -0.301 * 30 = -9 dB.
    const float decibels = value > 0.0f ? std::log10(value) * DecibelsPerDecade : SoundMixer::SilentDecibels;
    // Very small volumes would otherwise fall below the silent level.
    mixer->SetParameter(parameter, std::max(decibels, SoundMixer::SilentDecibels));
}

void VolumeSettingsReceiver::Describe(TypeBuilder<VolumeSettingsReceiver>& type) {
    type.Base<SettingsReceiver>()
        .Field("audioSource", &VolumeSettingsReceiver::audioSource)
        .Field("defaultValue", &VolumeSettingsReceiver::defaultValue);
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
