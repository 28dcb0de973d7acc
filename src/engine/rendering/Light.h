#pragma once

#include "engine/Engine.h"

namespace engine {

enum class LightKind { Sun, Spot, Point };
inline EnumNames NamesOf(LightKind) {
    return "Sun Spot Point";
}

/// Shines along its forward axis. A view is lit by the brightest sun and the four nearest other lights.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    LightKind kind = LightKind::Sun;
    Color color{1.0f, 0.93f, 0.78f};
    float intensity = 1.0f;
    bool castShadows = true;     ///< Only a sun can.
    float shadowStrength = 1.0f; ///< The share of the sun that a shadow takes away.
    float range = 10.0f;         ///< Metres at which a spot or point light has faded out.
    float spotAngle = 45.0f;     ///< The whole cone, in degrees.

    /// For clips and bound events.
    void SetIntensity(float value) { intensity = value; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
