/*
 * Registers the concrete effect components with the type registry in one call.
 */
#include "engine/effects/EffectTypes.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Ribbon.h"

namespace engine {

void RegisterEffectTypes() {
    RegisterTypes<ParticleSystem, LineRenderer, TrailRenderer>();
}

} // namespace engine
