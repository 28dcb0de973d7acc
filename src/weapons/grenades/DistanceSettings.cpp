/*
 * Holds the damage, push and camera shake for one range of distances from a blast. The grenade and
 * the projectile ask a band whether it holds a victim's distance, then read its values and let it
 * shake the camera. Damage is scaled when it is read, not when it is stored.
 */
#include "weapons/grenades/DistanceSettings.h"

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"
#include "engine/animation/shakes/CameraShaker.h"
#include "weapons/WeaponUtilities.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using TarnwickFPSRuntime::SystemModules::ControllerSystems::PlayerController;

namespace TarnwickFPSRuntime::WeaponModules {

void DistanceSettings::Describe(TypeBuilder<DistanceSettings>& type) {
    type.Field("distance", &DistanceSettings::distance)
        .With(MinMaxSliderAttribute(0.0f, 100.0f))
        .Field("damage", &DistanceSettings::damage)
        .With(MinValueAttribute(0.0f))
        .Field("impulse", &DistanceSettings::impulse)
        .With(MinValueAttribute(0.0f))
        .Field("upwardsModifier", &DistanceSettings::upwardsModifier)
        .With(MinValueAttribute(0.0f))
        .Field("shakeSettings", &DistanceSettings::shakeSettings);
}

DistanceSettings::DistanceSettings(Vec2 distance, int damage, float impulse, float upwardsModifier,
                                   NoiseShakeSettings shakeSettings)
    : distance(distance),
      damage(static_cast<float>(damage)),
      impulse(impulse),
      upwardsModifier(upwardsModifier),
      shakeSettings(std::move(shakeSettings)) {}

// The slower wave carries most of the motion, and the faster one adds a tremor at a fifth of its
// amplitude.
NoiseShakeSettings DistanceSettings::DefaultShake() {
    return {.strength = {.eulerAngles = {0.08f, 0.08f, 0.04f}},
            .noiseModes = {{.frequency = 6.0f, .amplitude = 1.0f}, {.frequency = 20.0f, .amplitude = 0.2f}},
            .envelope = {.attack = 10.0f, .sustain = 0.0f, .decay = 1.5f, .degree = Falloff::Cubic}};
}

// A new multiplier counts from the next read on. `SetDamage` takes the unscaled value: with a
// multiplier of 2, a stored 15 reads as 30, and storing that 30 would read as 60.
float DistanceSettings::GetDamage() const {
    return damage * *WeaponUtilities::DamageMultiplier;
}

void DistanceSettings::ShakeCameraOf(const SceneObject& object) const {
    if (const Ref<PlayerController> player = object.GetComponent<PlayerController>()) {
        player->GetPlayerCamera()->GetShaker()->RegisterShake(Shake::Noise(shakeSettings));
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
