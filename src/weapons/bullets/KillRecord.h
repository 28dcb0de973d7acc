#pragma once

#include "characters/health/DamageInfo.h"

#include <unordered_set>

namespace TarnwickFPSRuntime::WeaponModules {

/// Deals the damage of one family of bullets, and remembers the deaths that it has reported, so that each is reported
/// once. A target is known by its root object, and is forgotten when it is found alive again.
class KillRecord {
public:
    using TargetEvent = engine::Event<engine::Ref<engine::Transform>>;

    /// Hurts the `IDamageable` on `target`, if there is one. If `target` also has an `IHealth`, it then raises
    /// `onDamage` for a survivor and `onKill` for a new death.
    void Strike(engine::Transform& target, float amount, const SystemModules::DamageInfo& info,
                const TargetEvent& onDamage, const TargetEvent& onKill);

private:
    std::unordered_set<engine::ObjectId> deadRoots;
};

} // namespace TarnwickFPSRuntime::WeaponModules
