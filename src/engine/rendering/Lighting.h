#pragma once

#include "engine/Engine.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };
inline EnumNames NamesOf(FogMode) {
    return "Linear=1 Exponential ExponentialSquared";
}

/// Where the light in the shade comes from.
enum class AmbientMode {
    Sky,      ///< From the camera's background colour, so that it suits any sky.
    Gradient, ///< `ambientColor` from above, blending into that light tinted by `groundColor` from below.
    Flat = 3, ///< `ambientColor` from all sides.
    Custom    ///< Like `Gradient`, without the rim.
};
inline EnumNames NamesOf(AmbientMode) {
    return "Sky Gradient Flat=3 Custom";
}

/// The ambient light and the air of the world. It lasts across scenes: `Lighting::Current().fog = true`.
struct Lighting {
    static void Describe(TypeBuilder<Lighting>& type);

    AmbientMode ambientMode = AmbientMode::Sky;
    Color ambientColor{0.62f, 0.68f, 0.8f};
    Color groundColor{0.72f, 0.64f, 0.56f}; ///< Tints the ambient light that bounces up from below.
    float rim = 0.25f;                      ///< How much sky light catches on faces seen edge-on.

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.78f, 0.87f, 0.95f}; ///< While there is fog, the sky has this colour at the horizon.
    float fogStart = 30.0f;              ///< Metres, for linear fog.
    float fogEnd = 150.0f;
    float fogDensity = 0.01f; ///< Per metre, for the exponential modes.

    static Lighting& Current();
};

/// Lets a scene state its lighting in data: makes `lighting` the current one when enabled.
class SceneLighting final : public Component {
public:
    static void Describe(TypeBuilder<SceneLighting>& type);

    Lighting lighting;

private:
    void OnEnable() override { Lighting::Current() = lighting; }
};

} // namespace engine
