#pragma once

#include "engine/animation/shakes/ShakeSettings.h"

#include <optional>

namespace engine {
class SoundClip;
}

namespace TarnwickFPSRuntime::SystemModules {

/// What an impact within a range of speeds costs.
class VelocityDamage {
public:
    static void Describe(engine::TypeBuilder<VelocityDamage>& type);

    VelocityDamage() = default;
    VelocityDamage(int damage, engine::Vec2 velocity) : damage(static_cast<float>(damage)), velocity(velocity) {}

    float GetDamage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    engine::Vec2 GetVelocity() const { return velocity; }
    void SetVelocity(engine::Vec2 value) { velocity = value; }

private:
    float damage = 0.0f;
    engine::Vec2 velocity; ///< The lowest and the highest speed, both included, in metres per second.
};

/// How a hit within a range of amounts kicks the camera.
class DamageShake {
public:
    static void Describe(engine::TypeBuilder<DamageShake>& type);

    engine::Vec2 GetDamageRange() const { return damageRange; }
    void SetDamageRange(engine::Vec2 value) { damageRange = value; }
    const engine::Displacement& GetShakeDirection() const { return shakeDirection; }
    void SetShakeDirection(const engine::Displacement& value) { shakeDirection = value; }
    const std::optional<engine::KickShakeSettings>& GetShakeSettings() const { return shakeSettings; }
    void SetShakeSettings(std::optional<engine::KickShakeSettings> value) { shakeSettings = value; }

private:
    engine::Vec2 damageRange{0.0f, 100.0f}; ///< Both ends included.
    engine::Displacement shakeDirection{.eulerAngles = {1.0f, 1.0f, 0.5f}};
    std::optional<engine::KickShakeSettings> shakeSettings; ///< Without them there is no kick.
};

/// The sounds of being hurt, as a value.
class DamageSounds {
public:
    using Clip = engine::Ref<engine::SoundClip>;

    DamageSounds(Clip takeDamageSound, Clip velocityDamageSound, Clip deathSound)
        : takeDamageSound(takeDamageSound), velocityDamageSound(velocityDamageSound), deathSound(deathSound) {}

    Clip GetTakeDamageSound() const { return takeDamageSound; }
    void SetTakeDamageSound(Clip value) { takeDamageSound = value; }
    Clip GetVelocityDamageSound() const { return velocityDamageSound; }
    void SetVelocityDamageSound(Clip value) { velocityDamageSound = value; }
    Clip GetDeathSound() const { return deathSound; }
    void SetDeathSound(Clip value) { deathSound = value; }

private:
    Clip takeDamageSound;
    Clip velocityDamageSound;
    Clip deathSound;
};

} // namespace TarnwickFPSRuntime::SystemModules
