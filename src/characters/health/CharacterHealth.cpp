/*
 * Extends an object's health with optional death and respawn events, a set of effects, and
 * hitboxes that are linked back to it. The events are initialised at creation, the effects and
 * hitboxes at start. Death and revival are then passed on to whichever event is set.
 */
#include "characters/health/CharacterHealth.h"

#include "characters/health/Hitbox.h"
#include "core/attributes/PainterAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

using CoreModules::MessageAttribute;
using CoreModules::MessageStyle;

void CharacterHealth::Describe(TypeBuilder<CharacterHealth>& type) {
    type.Base<ObjectHealth>()
        .Field("healthEffect", &CharacterHealth::healthEffect)
        .Field("characterRespawnEvent", &CharacterHealth::characterRespawnEvent)
        .With(MessageAttribute("Character Respawn Event is deprecated.", MessageStyle::Warning))
        .With(MessageAttribute("Use On Revive event in Event Callbacks section instead."))
        .Field("characterDeathEvent", &CharacterHealth::characterDeathEvent)
        .With(MessageAttribute("Character Death Event is deprecated.", MessageStyle::Warning))
        .With(MessageAttribute("Use On Dead event in Event Callbacks section instead."));
}

void CharacterHealth::OnCreate() {
    ObjectHealth::OnCreate();
    // Either event may be absent; one that is set gets this component before it is told of a death
    // or revival.
    if (characterRespawnEvent) {
        characterRespawnEvent->Initialize(*this);
    }
    if (characterDeathEvent) {
        characterDeathEvent->Initialize(*this);
    }
}

void CharacterHealth::OnStart() {
    InitializeHealthEffects();
    InitializeHealthHitAreas();
}

void CharacterHealth::OnDead() {
    if (characterDeathEvent) {
        characterDeathEvent->OnDead();
    }
}

void CharacterHealth::OnRevive() {
    if (characterRespawnEvent) {
        // Stopped before the event is told, so a delay still running does not carry on past the
        // revival.
        respawnDelayCoroutine.Stop();
        characterRespawnEvent->OnRevive();
    }
}

void CharacterHealth::InitializeHealthEffects() {
    for (const std::shared_ptr<HealthEffect>& effect : Effects(healthEffect)) {
        // Empty slots are skipped. The list shares ownership of each effect, and a second call
        // would add them all again.
        if (effect) {
            runningEffects.push_back(effect);
            effect->Initialization(*this);
        }
    }
}

void CharacterHealth::InitializeHealthHitAreas() {
    for (const Ref<Hitbox>& hitbox : GetComponentsInChildren<Hitbox>()) {
        // Links the hitboxes found at this moment; one attached later is not reached by this pass.
        hitbox->SetHealthComponent(this);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
