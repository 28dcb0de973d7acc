#pragma once

#include "characters/health/HealthComponent.h"

namespace TarnwickFPSRuntime::SystemModules {

/// A body part: scales a hit, lets its armour absorb what it can, and passes the rest to its owner.
class Hitbox final : public engine::Component, public IHealth, public IDamageable {
public:
    static void Describe(engine::TypeBuilder<Hitbox>& type);

    float GetHealth() const override { return healthComponent->GetHealth(); }
    bool IsAlive() const override { return healthComponent->IsAlive(); }
    /// The owner hears of the hit even when nothing is left of it.
    void TakeDamage(float amount, DamageInfo damageInfo) override;

    engine::Ref<HealthComponent> GetHealthComponent() const { return healthComponent; }
    void SetHealthComponent(engine::Ref<HealthComponent> value) { healthComponent = value; }
    float GetMultiplier() const { return multiplier; }
    void SetMultiplier(float value) { multiplier = value; }
    float GetProtection() const { return protection; }
    void SetProtection(float value) { protection = value; }

private:
    engine::Ref<HealthComponent> healthComponent; ///< A `CharacterHealth` above it fills this in when it starts.
    float multiplier = 0.0f;                      ///< Until data sets it, the part passes no damage on.
    float protection = 100.0f;                    ///< Damage that it can still absorb. It does not grow back.
};

} // namespace TarnwickFPSRuntime::SystemModules
