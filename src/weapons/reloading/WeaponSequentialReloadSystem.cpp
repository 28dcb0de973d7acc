/*
 * Reloads round by round: an opening wait, one wait for each round, then a closing wait. The base
 * class starts the routine and calls the overridden input methods when the weapon is enabled and
 * disabled. The configured actions set a flag that the loop reads between rounds, so breaking off
 * still plays the closing wait and raises the end event.
 */
#include "weapons/reloading/WeaponSequentialReloadSystem.h"

#include "core/input/InputReceiver.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::WeaponModules {

void WeaponSequentialReloadSystem::Describe(TypeBuilder<WeaponSequentialReloadSystem>& type) {
    using Self = WeaponSequentialReloadSystem;
    type.Base<WeaponReloadSystem>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Reload/Sequential Reload System"))
        .Field("startTime", &Self::startTime)
        .Field("loopTime", &Self::loopTime)
        .Field("endTime", &Self::endTime)
        .Field("breakLoopReloadInputs", &Self::breakLoopReloadInputs)
        .Method("BreakReload", &Self::BreakReload)
        .Event("OnBeforeLoopReloadTimerCallback", &Self::OnBeforeLoopReloadTimerCallback)
        .Event("OnLoopReloadCallback", &Self::OnLoopReloadCallback)
        .Event("OnBeforeEndReloadTimerCallback", &Self::OnBeforeEndReloadTimerCallback);
}

void WeaponSequentialReloadSystem::OnCreate() {
    WeaponReloadSystem::OnCreate();
    for (const std::string& name : breakLoopReloadInputs) {
        // Looked up once and kept, so that registering and removing work on the same list of
        // actions.
        if (const InputReceiver::Action action = InputReceiver::Asset()->FindAction(name)) {
            inputActions.push_back(action);
        }
    }
}

void WeaponSequentialReloadSystem::RegisterInputActions() {
    WeaponReloadSystem::RegisterInputActions();
    for (const InputReceiver::Action& action : inputActions) {
        action->OnPerformed.Add(this, &WeaponSequentialReloadSystem::BreakReload);
    }
}

void WeaponSequentialReloadSystem::RemoveInputActions() {
    WeaponReloadSystem::RemoveInputActions();
    for (const InputReceiver::Action& action : inputActions) {
        action->OnPerformed.Remove(this, &WeaponSequentialReloadSystem::BreakReload);
    }
}

Routine WeaponSequentialReloadSystem::ReloadProcessing() {
    // The break actions also fire while no reload is running, so a leftover request would
    // otherwise end this one before its first round.
    breakLoopReloadValue = false;
    AnnounceReload();
    co_yield WaitSeconds{startTime};

    const WaitSeconds oneBullet{loopTime};
    // The number of missing rounds is fixed after the opening wait, so shots fired during the loop
    // are not made up for. With 5 of 8 loaded and 2 in reserve, 3 are required but the reserve
    // ends the loop at 7. With the default times that takes 1 + 2 * 1.25 + 1 = 4.5 seconds.
    for (int required = GetMaxAmmoCount() - GetAmmoCount(); required > 0 && GetClipCount() > 0 && !breakLoopReloadValue;
         --required) {
        OnBeforeLoopReloadTimerCallback.Raise();
        co_yield oneBullet;
        RemoveClip(1);
        AddAmmo(1);
        OnLoopReloadCallback.Raise();
    }

    OnBeforeEndReloadTimerCallback.Raise();
    co_yield WaitSeconds{endTime};
    OnEndReloadCallback.Raise();
}

} // namespace TarnwickFPSRuntime::WeaponModules
