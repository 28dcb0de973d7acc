#pragma once

#include "characters/health/HealthComponent.h"

namespace TarnwickFPSRuntime::SystemModules {

/// A health between two limits, which tells of damage and revival.
///
/// Every instance reports its changes through `PlayerEvents::UpdateHealth`, and is put back to 100 in each frame of the
/// game's first three levels. Running out of health announces nothing: the game reads the value and decides.
class ObjectHealth : public HealthComponent {
public:
    using OnTakeDamageEvent = engine::BoundEvent<float, DamageInfo>;

    static void Describe(engine::TypeBuilder<ObjectHealth>& type);

    /// After every hit, also one on a dead health. The amount is never negative.
    engine::Event<float, DamageInfo> OnTakeDamageCallback;
    /// For whoever decides on a death to raise, along with `OnDead`. Damage does neither.
    engine::Event<engine::Ref<engine::Transform>> OnDeadCallback;
    /// `ApplyHealth` has lifted the health from exactly 0.
    engine::Event<> OnReviveCallback;

    float GetHealth() const override { return health; }
    /// Above 0, whatever the minimum.
    bool IsAlive() const override { return health > 0.0f; }
    /// The amount's sign is ignored.
    void TakeDamage(float amount, DamageInfo damageInfo) override;
    /// Heals. The amount's sign is ignored.
    virtual void ApplyHealth(float amount);
    /// Goes back to 100, within the limits, without counting as a revival.
    void SetHealthOnRewarded();

    // Changing a limit leaves the present health as it is.
    float GetMaxHealth() const { return maxHealth; }
    void SetMaxHealth(float value);
    float GetMinHealth() const { return minHealth; }
    void SetMinHealth(float value);

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void OnDead() {}
    /// Runs before `OnReviveCallback`.
    virtual void OnRevive() {}
    /// Clamps the value to the limits and reports it.
    void SetHealth(float value);

private:
    float health = 100.0f;
    float minHealth = 0.0f;
    float maxHealth = 100.0f;
    OnTakeDamageEvent onTakeDamageEvent;
    engine::BoundEvent<> onDeadEvent;
    engine::BoundEvent<> onReviveEvent;
};

} // namespace TarnwickFPSRuntime::SystemModules
