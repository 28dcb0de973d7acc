#pragma once

namespace TarnwickFPSRuntime::WeaponModules {

/// Makes the shooting systems known to data, with their bullets, recoil, effects, motions and sights.
void RegisterShootingTypes();

} // namespace TarnwickFPSRuntime::WeaponModules
