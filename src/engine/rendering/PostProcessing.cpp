/*
 * Works out the screen effects in force from the enabled volumes, which enter and leave the
 * scene's list themselves. `InForce` sorts that list, starts with every effect at 0 and lets each
 * volume in turn pull the intensities towards those of its profile, so a later volume can override
 * an earlier one.
 */
#include "engine/rendering/PostProcessing.h"

#include "engine/rendering/RenderScene.h"

#include <algorithm>

namespace engine {
namespace {

// Returns whether the effect took part, so that the caller knows whether to take its other values
// too. An absent or inactive effect keeps the intensity reached so far instead of pulling it to 0.
template <class Effect>
bool BlendIn(float& intensity, const std::optional<Effect>& effect, float weight) {
    if (!effect || !effect->active) {
        return false;
    }
    intensity = Lerp(intensity, effect->intensity, weight);
    return true;
}

} // namespace

void AmbientOcclusion::Describe(TypeBuilder<AmbientOcclusion>& type) {
    type.Field("active", &AmbientOcclusion::active)
        .Field("intensity", &AmbientOcclusion::intensity)
        .Field("radius", &AmbientOcclusion::radius);
}

void MotionBlur::Describe(TypeBuilder<MotionBlur>& type) {
    type.Field("active", &MotionBlur::active).Field("intensity", &MotionBlur::intensity);
}

void ChromaticAberration::Describe(TypeBuilder<ChromaticAberration>& type) {
    type.Field("active", &ChromaticAberration::active).Field("intensity", &ChromaticAberration::intensity);
}

void PostProcessProfile::Describe(TypeBuilder<PostProcessProfile>& type) {
    type.Field("ambientOcclusion", &PostProcessProfile::ambientOcclusion)
        .Field("motionBlur", &PostProcessProfile::motionBlur)
        .Field("chromaticAberration", &PostProcessProfile::chromaticAberration);
}

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& type) {
    type.Field("profile", &PostProcessVolume::profile)
        .Field("weight", &PostProcessVolume::weight)
        .Field("priority", &PostProcessVolume::priority);
}

void PostProcessVolume::OnEnable() {
    RenderScene::Current().volumes.push_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase(RenderScene::Current().volumes, this);
}

PostEffects PostEffects::InForce() {
    std::vector<PostProcessVolume*>& volumes = RenderScene::Current().volumes;
    // Sorts the scene's own list in place. The id settles ties, so the result for equal priorities
    // does not hang on which volume was enabled first.
    std::ranges::sort(volumes, {}, [](const auto* volume) { return std::pair(volume->priority, volume->Id()); });

    PostEffects effects;
    for (const PostProcessVolume* volume : volumes) {
        const PostProcessProfile* profile = volume->profile.Get();
        // A weight of 0 would leave the intensities alone but still replace the radius below, so
        // such a volume is skipped whole.
        if (profile == nullptr || volume->weight <= 0.0f) {
            continue;
        }
        // From 0, an intensity of 0.5 at weight 1 gives 0.5; a volume above it with 1.0 at weight
        // 0.5 then gives 0.75.
        if (BlendIn(effects.occlusion, profile->ambientOcclusion, volume->weight)) {
            // The radius is not blended: the last volume to take part sets it outright, however
            // small its weight.
            effects.occlusionRadius = profile->ambientOcclusion->radius;
        }
        BlendIn(effects.motionBlur, profile->motionBlur, volume->weight);
        BlendIn(effects.aberration, profile->chromaticAberration, volume->weight);
    }
    return effects;
}

void PostProcessLayer::Describe(TypeBuilder<PostProcessLayer>& type) {
    type.Field("antialiasing", &PostProcessLayer::antialiasing);
}

} // namespace engine
