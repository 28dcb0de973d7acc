#pragma once

#include "characters/health/IDamageable.h"
#include "characters/health/IHealth.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Base of the components that keep a health of their own.
class HealthComponent : public engine::Component, public IHealth, public IDamageable {};

} // namespace TarnwickFPSRuntime::SystemModules
