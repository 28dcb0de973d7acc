#pragma once

#include "characters/health/HealthEffects.h"
#include "characters/health/HealthReactions.h"
#include "characters/health/ObjectHealth.h"

namespace TarnwickFPSRuntime::SystemModules {

/// A character's health: it owns the hitboxes below it, and carries effects and reactions.
class CharacterHealth : public ObjectHealth {
public:
    using Effects = std::vector<std::shared_ptr<HealthEffect>>;

    static void Describe(engine::TypeBuilder<CharacterHealth>& type);

    // The list is read once, at the start. Effects that have begun run on, whatever becomes of it.
    const Effects& GetHealthEffects() const { return healthEffect; }
    void SetHealthEffects(Effects value) { healthEffect = std::move(value); }
    void ClearHealthEffects() { healthEffect.clear(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDead() override;
    void OnRevive() override;

    virtual void InitializeHealthEffects();
    /// Claims every hitbox on this object and its active descendants.
    virtual void InitializeHealthHitAreas();

private:
    Effects healthEffect;
    std::unique_ptr<CharacterRespawnEvent> characterRespawnEvent;
    std::unique_ptr<CharacterDeathEvent> characterDeathEvent;

    Effects runningEffects;
    CoreModules::CoroutineObject<> respawnDelayCoroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
