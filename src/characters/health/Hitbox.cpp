/*
 * Scales a hit, takes it out of the remaining armour first, and hands what is left to the owning
 * health.
 */
#include "characters/health/Hitbox.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void Hitbox::Describe(TypeBuilder<Hitbox>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Health/Hitbox"))
        .Field("healthComponent", &Hitbox::healthComponent)
        .Field("multiplier", &Hitbox::multiplier)
        .Field("protection", &Hitbox::protection);
}

void Hitbox::TakeDamage(float amount, DamageInfo damageInfo) {
    float damage = multiplier * amount;
    // With a multiplier of 2 and 30 protection, a hit of 25 becomes 50: 30 is absorbed, 20 goes
    // on, and the next hit meets no armour.
    if (protection > 0.0f) {
        const float absorbed = std::min(damage, protection);
        protection -= absorbed;
        damage -= absorbed;
    }
    healthComponent->TakeDamage(damage, damageInfo);
}

} // namespace TarnwickFPSRuntime::SystemModules
