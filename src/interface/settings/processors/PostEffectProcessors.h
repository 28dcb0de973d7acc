#pragma once

#include "engine/rendering/PostProcessing.h"
#include "interface/settings/processors/DropdownProcessors.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Switches one effect on or off in each of its profiles that has it.
class PostEffectProcessor : public OptionsProcessor {
public:
    static void Describe(engine::TypeBuilder<PostEffectProcessor>& type);

    SettingValue GetDefaultValue() const final { return defaultValue ? toggleOn : toggleOff; }

private:
    std::vector<std::string> Options() const final { return {toggleOn, toggleOff}; }
    void Apply(const std::string& option) final;
    virtual void Switch(engine::PostProcessProfile& profile, bool on) const = 0;

    std::string toggleOn = "On";
    std::string toggleOff = "Off";
    bool defaultValue = true;
    std::vector<engine::Ref<engine::PostProcessProfile>> profiles;
};

/// Switches ambient occlusion.
class AOSettingsProcessor final : public PostEffectProcessor {
    void Switch(engine::PostProcessProfile& profile, bool on) const override;
};

class MotionBlurSettingsProcessor final : public PostEffectProcessor {
    void Switch(engine::PostProcessProfile& profile, bool on) const override;
};

/// Chooses the anti-aliasing of the cameras that were active when it was created.
class AntialiasingSettingsProcessor final : public OptionsProcessor {
public:
    SettingValue GetDefaultValue() const override { return "FXAA"; }

private:
    void OnCreate() override;
    /// In the order of `engine::Antialiasing`.
    std::vector<std::string> Options() const override { return {"Disabled", "FXAA", "SMAA", "TAA"}; }
    void Apply(const std::string& option) override;

    std::vector<engine::Ref<engine::PostProcessLayer>> layers;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
