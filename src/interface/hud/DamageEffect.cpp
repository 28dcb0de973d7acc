/*
 * Turns a character's health into one value per late update and passes it to whichever of the
 * image, the volume and the profile are assigned. Each output has its own virtual step, so a
 * derived class can replace one and keep the rest.
 */
#include "interface/hud/DamageEffect.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

void DamageEffect::Describe(TypeBuilder<DamageEffect>& type) {
    type.Field("characterHealth", &DamageEffect::characterHealth)
        .Field("startPoint", &DamageEffect::startPoint)
        .Field("image", &DamageEffect::image)
        .Field("maxAlpha", &DamageEffect::maxAlpha)
        .Field("postProcessVolume", &DamageEffect::postProcessVolume)
        .Field("postProcessProfile", &DamageEffect::postProcessProfile);
}

void DamageEffect::OnLateUpdate() {
    // The range runs downwards: from a start of 50 to a least health of 0, a health of 20 gives
    // (20 - 50) / (0 - 50) = 0.6.
    const float hurt = InverseLerp(startPoint, characterHealth->GetMinHealth(), characterHealth->GetHealth());
    if (image) {
        CalculateImage(*image, hurt);
    }
    if (postProcessVolume) {
        CalculateVolume(*postProcessVolume, hurt);
    }
    if (postProcessProfile) {
        CalculateProfile(*postProcessProfile, hurt);
    }
}

void DamageEffect::CalculateImage(Image& overlay, float linearValue) {
    // maxAlpha is a cap and not a scale: at 0.4, the values 0.4 and 0.9 look the same.
    overlay.SetAlpha(Clamp(linearValue, 0.0f, maxAlpha));
}

void DamageEffect::CalculateVolume(PostProcessVolume& volume, float linearValue) {
    volume.weight = linearValue;
}

void DamageEffect::CalculateProfile(PostProcessProfile& profile, float linearValue) {
    if (profile.chromaticAberration) {
        // At a steady 0.5 the throb climbs to 0.5 and back in two seconds, so the intensity moves
        // between 0.5 and 1.
        const float throb = linearValue > 0.0f ? PingPong(Time::Now() * linearValue, linearValue) : 0.0f;
        profile.chromaticAberration->intensity = linearValue + throb;
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
