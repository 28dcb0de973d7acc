/*
 * Moves rounds from a reserve into the magazine and decides when a reload may start. The reload
 * input and the per-frame check for an empty magazine both end in MakeReload, which runs the
 * subclass's ReloadProcessing as a coroutine. That routine opens with AnnounceReload and has to
 * raise OnEndReloadCallback when it is done, because isReloading follows these events. While the
 * flag is set, input, automatic reloading and zooming are held back.
 */
#include "weapons/reloading/WeaponReloadSystem.h"

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "core/input/InputReceiver.h"
#include "weapons/WeaponUtilities.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using TarnwickFPSRuntime::SystemModules::ControllerSystems::PlayerController;

namespace TarnwickFPSRuntime::WeaponModules {

void WeaponReloadSystem::Describe(TypeBuilder<WeaponReloadSystem>& type) {
    type.Base<AmmoSystem>()
        .Field("clipCount", &WeaponReloadSystem::clipCount)
        .Field("maxClipCount", &WeaponReloadSystem::maxClipCount)
        .Field("unlimitedClip", &WeaponReloadSystem::unlimitedClip)
        .Field("smartReloading", &WeaponReloadSystem::smartReloading)
        .Field("autoReloading", &WeaponReloadSystem::autoReloading)
        .Field("autoReloadingDelay", &WeaponReloadSystem::autoReloadingDelay)
        .Method("MakeReload", &WeaponReloadSystem::MakeReload)
        .Event("OnStartReloadCallback", &WeaponReloadSystem::OnStartReloadCallback)
        .Event("OnEndReloadCallback", &WeaponReloadSystem::OnEndReloadCallback)
        .Event("OnReloadClipCallback", &WeaponReloadSystem::OnReloadClipCallback)
        .Event("OnReloadCallback", &WeaponReloadSystem::OnReloadCallback);
}

void WeaponReloadSystem::OnCreate() {
    controller = GetComponentInParent<PlayerController>();
    // The flag hangs on the events, so a routine that never raised the end event would leave the
    // weapon reloading until it is disabled.
    OnStartReloadCallback.Add(this, [this] { isReloading = true; });
    OnEndReloadCallback.Add(this, [this] { isReloading = false; });
}

void WeaponReloadSystem::OnStart() {
    // CanZooming refuses a zoom during a reload, but one already in progress has to be ended here.
    OnStartReloadCallback.Add(this, [this] { controller->GetPlayerCamera()->ZoomOut(); });
}

void WeaponReloadSystem::OnEnable() {
    controller->GetPlayerCamera()->ZoomConditionCallback.Add(this, &WeaponReloadSystem::CanZooming);
    RegisterInputActions();
    SetAmmoCount(GetMaxAmmoCount());
}

void WeaponReloadSystem::OnLateUpdate() {
    if (CheckAutoReloading()) {
        MakeReload();
    }
}

void WeaponReloadSystem::OnDisable() {
    // Stopping the coroutine below raises no end event, so the flag is cleared by hand. Otherwise
    // the weapon would come back unable to reload or zoom.
    isReloading = false;
    if (controller && controller->GetPlayerCamera()) {
        controller->GetPlayerCamera()->ZoomConditionCallback.Remove(this, &WeaponReloadSystem::CanZooming);
    }
    RemoveInputActions();
    reloadCoroutine.Stop();
}

void WeaponReloadSystem::RegisterInputActions() {
    if (const InputReceiver::Action action = InputReceiver::ReloadAction()) {
        action->OnPerformed.Add(this, &WeaponReloadSystem::OnReloadAction);
    }
}

void WeaponReloadSystem::RemoveInputActions() {
    if (const InputReceiver::Action action = InputReceiver::ReloadAction()) {
        action->OnPerformed.Remove(this, &WeaponReloadSystem::OnReloadAction);
    }
}

void WeaponReloadSystem::OnReloadAction() {
    if (!isReloading && clipCount > 0 && CheckSmartReloading()) {
        MakeReload();
    }
}

bool WeaponReloadSystem::CheckAutoReloading() {
    if (GetAmmoCount() != 0 || isReloading) {
        autoReloadingDelayTime.reset();
        return false;
    }
    // The first empty frame sets the start time and later ones keep it. With a delay of 0.5, a
    // magazine seen empty at 10.0 is due on the first check at 10.5 or later. The time also runs
    // while autoReloading is off, so switching it on after a long wait reloads at once.
    const double emptySince = autoReloadingDelayTime.value_or(Time::PreciseNow());
    const bool due = autoReloading && Time::PreciseNow() - emptySince >= autoReloadingDelay;
    autoReloadingDelayTime = due ? std::nullopt : std::optional(emptySince);
    return due;
}

void WeaponReloadSystem::MakeReload() {
    reloadCoroutine.Start(&WeaponReloadSystem::ReloadProcessing);
}

bool WeaponReloadSystem::AnnounceReload() {
    OnStartReloadCallback.Raise();
    // Read after the start event, so a listener that changes the count also changes which event
    // follows and what is returned.
    const bool empty = GetAmmoCount() <= 0;
    (empty ? OnReloadCallback : OnReloadClipCallback).Raise();
    return empty;
}

void WeaponReloadSystem::DefaultCalculate() {
    if (HasEndlessReserve()) {
        SetAmmoCount(GetMaxAmmoCount());
    } else if (clipCount > 0) {
        // With a capacity of 30, 10 rounds loaded and 50 in reserve, 20 move and 30 stay. With 5
        // in reserve, all 5 move and the magazine holds 15.
        const int moved = std::min(clipCount, GetMaxAmmoCount() - GetAmmoCount());
        SetAmmoCount(GetAmmoCount() + moved);
        clipCount -= moved;
    }
}

void WeaponReloadSystem::RealisticCalculate() {
    if (HasEndlessReserve()) {
        SetAmmoCount(GetMaxAmmoCount());
        return;
    }
    // With a capacity of 30, 10 rounds loaded and 50 in reserve, 30 are taken but 20 fit, so the
    // reserve drops to 20 and 10 rounds are lost. With 12 in reserve, all 12 fit and the magazine
    // holds 22.
    const int taken = std::min(clipCount, GetMaxAmmoCount());
    SetAmmoCount(GetAmmoCount() + std::min(taken, GetMaxAmmoCount() - GetAmmoCount()));
    clipCount -= taken;
}

bool WeaponReloadSystem::AddClip(int count) {
    return TryChange(clipCount, count, maxClipCount, true);
}

bool WeaponReloadSystem::RemoveClip(int count) {
    return HasEndlessReserve() || TryChange(clipCount, -std::int64_t{count}, maxClipCount, false);
}

void WeaponReloadSystem::SetClipCount(int count) {
    if (count >= 0) {
        clipCount = std::min(count, maxClipCount);
    }
}

bool WeaponReloadSystem::HasEndlessReserve() const {
    return unlimitedClip || WeaponUtilities::UnlimitedClip;
}

} // namespace TarnwickFPSRuntime::WeaponModules
