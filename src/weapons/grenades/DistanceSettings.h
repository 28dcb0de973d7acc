#pragma once

#include "engine/animation/shakes/ShakeSettings.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// One band of a blast: what it does to things within a range of distances.
class DistanceSettings {
public:
    static void Describe(engine::TypeBuilder<DistanceSettings>& type);

    DistanceSettings() = default;
    DistanceSettings(engine::Vec2 distance, int damage, float impulse, float upwardsModifier,
                     engine::NoiseShakeSettings shakeSettings = DefaultShake());

    /// Both bounds are included.
    bool Holds(float metres) const { return metres >= distance.x && metres <= distance.y; }
    /// Shakes the camera if `object` is the player.
    void ShakeCameraOf(const engine::SceneObject& object) const;

    engine::Vec2 GetDistance() const { return distance; }
    void SetDistance(engine::Vec2 value) { distance = value; }
    /// Includes `WeaponUtilities::DamageMultiplier`.
    float GetDamage() const;
    void SetDamage(float value) { damage = value; }
    float GetImpulse() const { return impulse; }
    void SetImpulse(float value) { impulse = value; }
    float GetUpwardsModifier() const { return upwardsModifier; }
    void SetUpwardsModifier(float value) { upwardsModifier = value; }
    const engine::NoiseShakeSettings& GetShakeSettings() const { return shakeSettings; }
    void SetShakeSettings(engine::NoiseShakeSettings value) { shakeSettings = std::move(value); }

private:
    static engine::NoiseShakeSettings DefaultShake();

    engine::Vec2 distance{0.0f, 10.0f}; ///< The nearest and the farthest, in metres.
    float damage = 15.0f;
    float impulse = 10.0f;        ///< Newton seconds at the centre.
    float upwardsModifier = 0.5f; ///< The push is aimed as if the blast lay this many metres lower.
    engine::NoiseShakeSettings shakeSettings = DefaultShake();
};

} // namespace TarnwickFPSRuntime::WeaponModules
