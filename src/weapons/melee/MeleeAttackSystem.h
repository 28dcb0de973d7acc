#pragma once

#include "characters/health/DamageInfo.h"
#include "weapons/inventory/QuickUseWeapon.h"
#include "weapons/melee/MeleeWeapon.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Swings on the attack input, at most once in `animationTime`, and turns the blade's contacts into damage. The swing
/// itself is an animation, started by `OnAttackCallback`, whose events switch the detection on and off.
class MeleeAttackSystem final : public QuickUseWeapon {
public:
    static void Describe(engine::TypeBuilder<MeleeAttackSystem>& type);

    MeleeAttackSystem() : QuickUseWeapon(1.0f) {}

    engine::Event<> OnAttackCallback;

    void StartDetection() { meleeWeapon->SetEnabled(true); }
    void StopDetection() { meleeWeapon->SetEnabled(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanQuickUse() const override { return !GetObject().IsActiveSelf(); }
    void OnQuickUseStarted() override { OnAttackCallback.Raise(); }

    void OnAttackAction();
    void OnBladeTrigger(engine::Collider& other);
    void OnBladeCollision(const engine::Collision& collision);
    void Strike(engine::Transform& victim, const SystemModules::DamageInfo& info, engine::Vec3 direction);

    engine::Ref<MeleeWeapon> meleeWeapon; ///< Must be set.

    std::optional<double> lastAttackTime;
};

} // namespace TarnwickFPSRuntime::WeaponModules
