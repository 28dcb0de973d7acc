#pragma once

#include "engine/Engine.h"

#include <optional>

namespace engine {

/// Darkens creases and the ground around things.
struct AmbientOcclusion {
    static void Describe(TypeBuilder<AmbientOcclusion>& type);

    bool active = true;
    float intensity = 0.5f; ///< 0..1.
    float radius = 0.45f;   ///< Metres.
};

/// Smears the picture along the camera's own movement.
struct MotionBlur {
    static void Describe(TypeBuilder<MotionBlur>& type);

    bool active = true;
    float intensity = 0.5f; ///< The share of a frame's movement that is smeared.
};

/// Parts the colours towards the edges of the picture.
struct ChromaticAberration {
    static void Describe(TypeBuilder<ChromaticAberration>& type);

    bool active = true;
    float intensity = 0.0f; ///< 1 is strong.
};

/// A set of effects; one that is left out is not touched.
class PostProcessProfile final : public Asset {
public:
    static void Describe(TypeBuilder<PostProcessProfile>& type);

    std::optional<AmbientOcclusion> ambientOcclusion;
    std::optional<MotionBlur> motionBlur;
    std::optional<ChromaticAberration> chromaticAberration;
};

/// Puts a profile in force for every camera that has a `PostProcessLayer`, wherever it stands.
class PostProcessVolume final : public Component {
public:
    static void Describe(TypeBuilder<PostProcessVolume>& type);

    Ref<PostProcessProfile> profile;
    float weight = 1.0f;   ///< 0..1: how far its effects replace those of the volumes below it.
    float priority = 0.0f; ///< A higher one is blended in later.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the enabled volumes add up to. An effect at intensity 0 is off.
struct PostEffects {
    float occlusion = 0.0f;
    float occlusionRadius = 0.0f;
    float motionBlur = 0.0f;
    float aberration = 0.0f;

    static PostEffects InForce();
};

/// `Smaa` and `Taa` are drawn as `Fxaa`.
enum class Antialiasing { None, Fxaa, Smaa, Taa };
inline EnumNames NamesOf(Antialiasing) {
    return "None Fxaa Smaa Taa";
}

/// Beside a camera that draws to the screen: gives it the volumes' effects. Anti-aliasing and aberration also cover the
/// cameras drawn over it, but never the interface. With everything off it costs nothing.
class PostProcessLayer final : public Component {
public:
    static void Describe(TypeBuilder<PostProcessLayer>& type);

    Antialiasing antialiasing = Antialiasing::None;
};

} // namespace engine
