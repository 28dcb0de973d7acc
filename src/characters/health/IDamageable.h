#pragma once

#include "characters/health/DamageInfo.h"

namespace TarnwickFPSRuntime::SystemModules {

/// What weapons, blasts and blows look for on a collider's object.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float amount, DamageInfo damageInfo) = 0;
};

} // namespace TarnwickFPSRuntime::SystemModules
