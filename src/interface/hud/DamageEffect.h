#pragma once

#include "characters/health/CharacterHealth.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/ui/Image.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Shows on the whole screen how low a character's health is. The image, the volume and the profile are optional.
class DamageEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DamageEffect>& type);

protected:
    void OnLateUpdate() override;

    // `linearValue` runs from 0 at `startPoint` to 1 at the least health.
    virtual void CalculateImage(engine::Image& overlay, float linearValue);
    virtual void CalculateVolume(engine::PostProcessVolume& volume, float linearValue);
    /// Has the chromatic aberration throb between the value and twice that, the faster the higher it is.
    virtual void CalculateProfile(engine::PostProcessProfile& profile, float linearValue);

private:
    engine::Ref<SystemModules::CharacterHealth> characterHealth;
    float startPoint = 50.0f; ///< The health below which it shows.
    engine::Ref<engine::Image> image;
    float maxAlpha = 0.0f;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;
    engine::Ref<engine::PostProcessProfile> postProcessProfile;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
