#pragma once

#include "engine/audio/SoundSource.h"
#include "interface/settings/receivers/FloatReceiver.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Turns a volume of 0..1 into the decibels of a mixer parameter: 1 is 0 dB, 0.1 is -30 dB and 0 is silence.
class AudioMixerFloatReceiver final : public FloatReceiver {
public:
    static void Describe(engine::TypeBuilder<AudioMixerFloatReceiver>& type);

    AudioMixerFloatReceiver() : FloatReceiver(1.0f) {}

private:
    void Apply(float value) override;

    engine::Ref<engine::SoundMixer> mixer;
    std::string parameter;
};

/// Sets one sound source's volume.
class VolumeSettingsReceiver final : public FloatReceiver {
public:
    static void Describe(engine::TypeBuilder<VolumeSettingsReceiver>& type);

    VolumeSettingsReceiver() : FloatReceiver(1.0f) {}

private:
    void Apply(float value) override { audioSource->SetVolume(engine::Clamp01(value)); }

    engine::Ref<engine::SoundSource> audioSource;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
