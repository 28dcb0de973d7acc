/*
 * Deals one hit and decides, from the health before and after it, whether to report damage, a new
 * death or nothing.
 */
#include "weapons/bullets/KillRecord.h"

#include "characters/health/IDamageable.h"
#include "characters/health/IHealth.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace TarnwickFPSRuntime::WeaponModules {

void KillRecord::Strike(Transform& target, float amount, const DamageInfo& info, const TargetEvent& onDamage,
                        const TargetEvent& onKill) {
    const Ref<IDamageable> damageable = target.GetComponent<IDamageable>();
    if (!damageable) {
        return;
    }
    const Ref<IHealth> health = target.GetComponent<IHealth>();
    if (health && health->IsAlive()) {
        // Checked before the damage lands: a target found alive here, such as one that was
        // revived, can have its next death reported.
        deadRoots.erase(target.Root().GetObject().Id());
    }
    damageable->TakeDamage(amount, info);
    if (!health) {
        return;
    }
    if (health->IsAlive()) {
        onDamage.Raise(target);
    } else if (deadRoots.insert(target.Root().GetObject().Id()).second) {
        // Insertion succeeds only for an id not yet stored, so a further hit on the corpse raises
        // nothing.
        onKill.Raise(target);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
