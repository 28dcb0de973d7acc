#pragma once

#include "characters/health/IDamageable.h"
#include "engine/physics/Contacts.h"

namespace TarnwickFPSRuntime::AIModules::Combat {

/// Hurts the object that carries `victim`, if it is still there and can be hurt.
inline void DealDamage(engine::Ref<engine::Component> victim, float amount, const SystemModules::DamageInfo& info) {
    if (const auto damageable = victim ? victim->GetComponent<SystemModules::IDamageable>() : nullptr) {
        damageable->TakeDamage(amount, info);
    }
}

/// Hurts what a ray shot has hit, at the point of impact. A miss does nothing.
inline void DealShotDamage(const engine::Hit& hit, float amount, engine::Transform& shooter) {
    DealDamage(hit.transform, amount, {shooter, hit.point, hit.normal});
}

} // namespace TarnwickFPSRuntime::AIModules::Combat
