#pragma once

namespace TarnwickFPSRuntime::WeaponModules {

/// Makes this layer's classes, and those of the layers below it, known by name. Call it before making a world.
void RegisterWeaponTypes();

} // namespace TarnwickFPSRuntime::WeaponModules
