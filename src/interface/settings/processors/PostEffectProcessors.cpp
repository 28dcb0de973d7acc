/*
 * Carries a chosen dropdown option over to post-processing objects. The on/off effects share one
 * Apply, which compares the option with the two labels and leaves the effect itself to the
 * subclass's Switch. Anti-aliasing works on camera layers instead, which OnCreate must have
 * collected before an option can reach them.
 */
#include "interface/settings/processors/PostEffectProcessors.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void PostEffectProcessor::Describe(TypeBuilder<PostEffectProcessor>& type) {
    type.Base<OptionsProcessor>()
        .Field("toggleOn", &PostEffectProcessor::toggleOn)
        .Field("toggleOff", &PostEffectProcessor::toggleOff)
        .Field("defaultValue", &PostEffectProcessor::defaultValue)
        .Field("profiles", &PostEffectProcessor::profiles);
}

void PostEffectProcessor::Apply(const std::string& option) {
    // Text that matches neither label changes nothing.
    if (option == toggleOn || option == toggleOff) {
        for (const Ref<PostProcessProfile>& profile : profiles) {
            Switch(*profile, option == toggleOn);
        }
    }
}

void AOSettingsProcessor::Switch(PostProcessProfile& profile, bool on) const {
    if (profile.ambientOcclusion) {
        profile.ambientOcclusion->active = on;
    }
}

void MotionBlurSettingsProcessor::Switch(PostProcessProfile& profile, bool on) const {
    if (profile.motionBlur) {
        profile.motionBlur->active = on;
    }
}

void AntialiasingSettingsProcessor::OnCreate() {
    OptionsProcessor::OnCreate();
    layers = FindComponents<PostProcessLayer>();
}

void AntialiasingSettingsProcessor::Apply(const std::string& option) {
    // The option's position is used as the enum value, so SMAA at position 2 is cast from 2. A
    // negative index leaves the layers as they are.
    const int index = dropdown->IndexOf(option);
    for (const Ref<PostProcessLayer>& layer : layers) {
        if (layer && index >= 0) {
            layer->antialiasing = static_cast<Antialiasing>(index);
        }
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
