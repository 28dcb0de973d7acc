/*
 * Runs a reload as a single wait followed by one transfer of rounds. AnnounceReload tells whether
 * the magazine was empty, which picks the length of the wait, and reloadType picks the base class
 * calculation applied afterwards.
 */
#include "weapons/reloading/WeaponStandardReloadSystem.h"

#include "engine/types/MenuAttributes.h"
#include "game_events/GameState.h"
#include "game_events/PlayerEvents.h"

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace TarnwickFPSRuntime::WeaponModules {

void WeaponStandardReloadSystem::Describe(TypeBuilder<WeaponStandardReloadSystem>& type) {
    type.Base<WeaponReloadSystem>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Reload/Standard Reload System"))
        .Field("reloadType", &WeaponStandardReloadSystem::reloadType)
        .Field("reloadClipTime", &WeaponStandardReloadSystem::reloadClipTime)
        .Field("reloadTime", &WeaponStandardReloadSystem::reloadTime);
}

Routine WeaponStandardReloadSystem::ReloadProcessing() {
    if (GameState::GameplayStarted()) {
        PlayerEvents::DeactivateAutoFire();
    }
    const bool empty = AnnounceReload();
    co_yield WaitSeconds{empty ? reloadTime : reloadClipTime};
    // The type is read after the wait, so a change made during the reload still counts for it.
    // Rounds arrive only here, and a reload cut short during the wait moves none.
    switch (reloadType) {
    case ReloadType::Default: DefaultCalculate(); break;
    case ReloadType::Realistic: RealisticCalculate(); break;
    }
    if (GameState::GameplayStarted()) {
        PlayerEvents::ActivateAutoFire();
    }
    OnEndReloadCallback.Raise();
}

} // namespace TarnwickFPSRuntime::WeaponModules
