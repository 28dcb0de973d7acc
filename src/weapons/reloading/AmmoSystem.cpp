/*
 * Keeps a round count between zero and a capacity. Requests to add or remove go through TryChange,
 * which applies the whole change or none of it, while the setters clamp. WeaponReloadSystem reuses
 * TryChange for its reserve.
 */
#include "weapons/reloading/AmmoSystem.h"

#include "engine/types/MenuAttributes.h"
#include "weapons/WeaponUtilities.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void AmmoSystem::Describe(TypeBuilder<AmmoSystem>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Ammo/Ammo System"))
        .Field("ammoCount", &AmmoSystem::ammoCount)
        .Field("maxAmmoCount", &AmmoSystem::maxAmmoCount)
        .Field("unlimitedAmmo", &AmmoSystem::unlimitedAmmo);
}

bool AmmoSystem::AddAmmo(int count) {
    return TryChange(ammoCount, count, maxAmmoCount, true);
}

bool AmmoSystem::RemoveAmmo(int count) {
    // Widening before the minus keeps the lowest int from overflowing when it is negated.
    return unlimitedAmmo || WeaponUtilities::UnlimitedAmmo ||
           TryChange(ammoCount, -std::int64_t{count}, maxAmmoCount, false);
}

void AmmoSystem::SetAmmoCount(int count) {
    if (count >= 0) {
        ammoCount = std::min(count, maxAmmoCount);
    }
}

void AmmoSystem::SetMaxAmmoCount(int count) {
    maxAmmoCount = std::max(count, 0);
    // The capacity has to be stored first, because the clamp uses it: lowering it from 30 to 20
    // cuts 25 rounds to 20.
    ammoCount = std::clamp(ammoCount, 0, maxAmmoCount);
}

bool AmmoSystem::TryChange(int& stock, std::int64_t change, int capacity, bool addition) {
    const std::int64_t result = stock + change;
    if (result < 0 || ((addition || change > 0) && result > capacity)) {
        return false;
    }
    stock = static_cast<int>(result);
    return true;
}

} // namespace TarnwickFPSRuntime::WeaponModules
