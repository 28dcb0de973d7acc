/*
 * Registers the health components, effects and reactions in one call. A new concrete type has to
 * join this list; the abstract bases, such as HealthEffect and CharacterRespawnEvent, are left out
 * of it.
 */
#include "characters/health/HealthTypes.h"

#include "characters/health/DestructibleObject.h"
#include "characters/health/ExplosionObject.h"
#include "characters/health/FPHealth.h"
#include "characters/health/Hitbox.h"
#include "characters/health/ObjectRespawner.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RegisterHealthTypes() {
    RegisterTypes<ObjectHealth, CharacterHealth, FPHealth, Hitbox, RegenerationEffect, PitchMixerEffect, SwitcherEvent,
                  RespawnEditorEvent, ExplosionObject, DestructibleObject, ObjectRespawner>();
}

} // namespace TarnwickFPSRuntime::SystemModules
