/*
 * Gives the type builder the private fields of the speed and shake entries under fixed names.
 * Anything that refers to a field by name depends on these strings.
 */
#include "characters/health/DamageResponses.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void VelocityDamage::Describe(TypeBuilder<VelocityDamage>& type) {
    type.Field("damage", &VelocityDamage::damage).Field("velocity", &VelocityDamage::velocity);
}

void DamageShake::Describe(TypeBuilder<DamageShake>& type) {
    type.Field("damageRange", &DamageShake::damageRange)
        .Field("shakeDirection", &DamageShake::shakeDirection)
        .Field("shakeSettings", &DamageShake::shakeSettings);
}

} // namespace TarnwickFPSRuntime::SystemModules
