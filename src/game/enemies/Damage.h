#pragma once

#include "characters/health/IDamageable.h"
#include "characters/health/IHealth.h"
#include "core/contracts/ILivingTarget.h"
#include "game/enemies/BodyParts.h"

namespace engine {
class RigidBody;
}

namespace Gravelhorn::Scripts {

class EnemyController;

/// Makes a zombie's collider something that weapons can hit and aim at. Every hit pays experience, also on the dead,
/// and enough experience brings the next gun. The controller is on its object or above it.
class Damage final : public engine::Component,
                     public TarnwickFPSRuntime::SystemModules::IDamageable,
                     public TarnwickFPSRuntime::SystemModules::IHealth,
                     public TarnwickFPSRuntime::CoreModules::ILivingTarget {
public:
    using BodyParts = Scripts::BodyParts;

    static void Describe(engine::TypeBuilder<Damage>& type);

    void TakeDamage(float amount, TarnwickFPSRuntime::SystemModules::DamageInfo damageInfo) override;
    /// Deals `amount` times `xDamage` and pays nothing. A hit on the head or spine knocks teeth out at `tr`.
    void Hit(float amount, engine::Vec3 force, engine::Ref<engine::Transform> tr, float xDamage);

    float GetHealth() const override;
    float GetMaxHealth() const;
    /// False without a controller.
    bool IsAlive() const override;
    bool Alive() const { return IsAlive(); }
    bool CanDamage() const { return IsAlive(); }

    BodyParts BodyPart() const { return bodyPart; }
    void SetBodyPart(BodyParts part, float damageVal);
    /// What a hit pays before the combo multiplies it.
    int XP() const { return xp; }

    void EnableWeaponUI();
    void DisableWeaponUI();

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Color PopupColor() const;
    void ShowPopup();
    void PayXp();

    float damage = 10.0f; ///< Not applied: the weapon says how much a hit takes.
    int xp = 10;          ///< Becomes `xpMax` as the receiver is created.
    int xpMin = 50;       ///< Popups show a figure drawn from this to below `xpMax`, times the combo, whatever is paid.
    int xpMax = 500;
    BodyParts bodyPart = BodyParts::Other;
    bool randomColors = true;
    std::vector<engine::Color> colors; ///< The popups' colours unless `randomColors`; white if there are none.

    engine::Ref<EnemyController> _enemyController;
    engine::Ref<engine::RigidBody> _rb;
};

} // namespace Gravelhorn::Scripts
