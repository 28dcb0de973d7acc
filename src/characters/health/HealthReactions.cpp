/*
 * Describes the death and revival reactions and holds the respawn countdown they can share. The
 * countdown works on the character handed to Initialize, so that call must come before the routine
 * runs.
 */
#include "characters/health/HealthReactions.h"

#include "characters/health/CharacterHealth.h"
#include "characters/health/HealthFunctionMenu.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void SwitcherEvent::Describe(TypeBuilder<SwitcherEvent>& type) {
    type.Base<CharacterDeathEvent>()
        .With(HealthFunctionMenu("Switcher", "Switcher"))
        .Field("eventCallback", &SwitcherEvent::eventCallback);
}

void CharacterRespawnEvent::Describe(TypeBuilder<CharacterRespawnEvent>& type) {
    type.Field("health", &CharacterRespawnEvent::health)
        .Field("delay", &CharacterRespawnEvent::delay)
        .Field("overrideTransformation", &CharacterRespawnEvent::overrideTransformation)
        .Field("position", &CharacterRespawnEvent::position)
        .Field("rotation", &CharacterRespawnEvent::rotation);
}

void CharacterRespawnEvent::Initialize(CharacterHealth& owner) {
    characterHealth = owner;
}

Ref<CharacterHealth> CharacterRespawnEvent::GetCharacterHealth() const {
    return characterHealth;
}

Routine CharacterRespawnEvent::DelayCoroutine() {
    float time = delay;
    while (time > 0.0f) {
        // Reports before it subtracts, so the first call gets the full delay: 3 seconds in frames
        // of 0.5 report 3, 2.5 and so on down to 0.5. A delay of 0 reports nothing and goes
        // straight on.
        OnDelayCounter(time);
        time -= Time::Delta();
        co_yield NextFrame{};
    }
    // The move comes before the healing, so whoever hears of the revival finds the character
    // already in place.
    if (overrideTransformation) {
        characterHealth->GetTransform().SetPose(position, FromEuler(rotation));
    }
    characterHealth->ApplyHealth(health);
}

void RespawnEditorEvent::Describe(TypeBuilder<RespawnEditorEvent>& type) {
    type.Base<CharacterRespawnEvent>()
        .With(HealthFunctionMenu("Event", "Event"))
        .Field("revive", &RespawnEditorEvent::revive);
}

} // namespace TarnwickFPSRuntime::SystemModules
