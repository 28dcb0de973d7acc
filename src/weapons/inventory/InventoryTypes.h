#pragma once

namespace TarnwickFPSRuntime::WeaponModules {

/// Items and inventories, and what a first-person object carries besides its shooting: magazines, animator drivers,
/// melee and grenades.
void RegisterInventoryTypes();

} // namespace TarnwickFPSRuntime::WeaponModules
