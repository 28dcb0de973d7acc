/*
 * Passes the game's player events on to the framework's player. While enabled, it listens for
 * moving, firing, torch, revival and weapon upgrades. Movement and camera wishes are kept in two
 * fields, which are copied to the bridge's flags at every change and again on each frame. Weapons
 * follow the `GameManager`'s gun index: it is looked up in the table of ids and keys, and the key
 * found is passed to `LoadItem`. The index must therefore be set before a weapon is loaded.
 */
#include "game/bridge/PlayerCustomSettings.h"

#include "characters/health/ObjectHealth.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"
#include "weapons/inventory/WeaponInventorySystem.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float FirstLoadDelay = 0.1f; ///< Seconds for the inventory to start listening.

} // namespace

void PlayerCustomSettings::KeyIdStr::Describe(TypeBuilder<KeyIdStr>& type) {
    type.Field("id", &KeyIdStr::id).Field("key", &KeyIdStr::key);
}

void PlayerCustomSettings::Describe(TypeBuilder<PlayerCustomSettings>& type) {
    using Self = PlayerCustomSettings;
    type.Field("autoMove", &Self::autoMove)
        .Field("freezeCameraRotation", &Self::freezeCameraRotation)
        .Field("maxItems", &Self::maxItems)
        .Field("currentItem", &Self::currentItem)
        .Field("weaponKeyIds", &Self::weaponKeyIds)
        .Field("target", &Self::target)
        .Field("torch", &Self::torch);
    type.Method("StartAutoMove", &Self::StartAutoMove)
        .Method("StopAutoMove", &Self::StopAutoMove)
        .Method("FreezeCameraRotation", &Self::FreezeCameraRotation)
        .Method("UnFreezeCameraRotation", &Self::UnFreezeCameraRotation)
        .Method("StartFiring", &Self::StartFiring)
        .Method("StopFiring", &Self::StopFiring)
        .Method("EnableTorch", &Self::EnableTorch)
        .Method("DisableTorch", &Self::DisableTorch)
        .Method("LoadWeapon", &Self::LoadWeapon)
        .Method("LoadNextWeapon", &Self::LoadNextWeapon);
}

void PlayerCustomSettings::OnEnable() {
    PlayerEvents::OnStartMove.Add(this, &PlayerCustomSettings::StartAutoMove);
    PlayerEvents::OnStopMove.Add(this, &PlayerCustomSettings::StopAutoMove);
    PlayerEvents::OnActivateAutoFire.Add(this, &PlayerCustomSettings::StartFiring);
    PlayerEvents::OnDeactivateAutoFire.Add(this, &PlayerCustomSettings::StopFiring);
    PlayerEvents::OnUpgradeWeapon.Add(this, &PlayerCustomSettings::LoadNextWeapon);
    PlayerEvents::OnResetPlayer.Add(this, &PlayerCustomSettings::Revive);
    // This event is a question: the handler's return value is the answer.
    PlayerEvents::OnIsDead.Add(this, &PlayerCustomSettings::IsDead);
    PlayerEvents::OnEnableTorch.Add(this, &PlayerCustomSettings::EnableTorch);
    PlayerEvents::OnDisableTorch.Add(this, &PlayerCustomSettings::DisableTorch);
    weaponInventorySystem = GetComponent<TarnwickFPSRuntime::WeaponModules::WeaponInventorySystem>();
    // The method is given by name, so the string must follow if `LoadWeapon` is renamed. This
    // happens at every enabling, not just the first.
    CallLater("LoadWeapon", FirstLoadDelay);
}

void PlayerCustomSettings::OnDisable() {
    // Every event added in `OnEnable` needs its line here, or it would go on calling a disabled
    // component.
    PlayerEvents::OnStartMove.RemoveAll(this);
    PlayerEvents::OnStopMove.RemoveAll(this);
    PlayerEvents::OnActivateAutoFire.RemoveAll(this);
    PlayerEvents::OnDeactivateAutoFire.RemoveAll(this);
    PlayerEvents::OnUpgradeWeapon.RemoveAll(this);
    PlayerEvents::OnResetPlayer.RemoveAll(this);
    PlayerEvents::OnIsDead.RemoveAll(this);
    PlayerEvents::OnEnableTorch.RemoveAll(this);
    PlayerEvents::OnDisableTorch.RemoveAll(this);
}

void PlayerCustomSettings::OnUpdate() {
    // Writing the flags on each frame lets the fields win over a value set elsewhere, and brings
    // in changes made to the fields directly.
    UpdateAutoMove();
    UpdateCameraRotation();
}

void PlayerCustomSettings::SetAutoMove(bool value) {
    autoMove = value;
    // Applies the change at once instead of at the next update.
    UpdateAutoMove();
}

void PlayerCustomSettings::SetCameraFrozen(bool value) {
    freezeCameraRotation = value;
    UpdateCameraRotation();
}

void PlayerCustomSettings::EnableTorch() {
    Log::Info("Here");
    Utilities::Show(torch, true);
}

void PlayerCustomSettings::DisableTorch() {
    Utilities::Show(torch, false);
}

bool PlayerCustomSettings::IsDead() const {
    return !target->IsAlive();
}

void PlayerCustomSettings::Revive() {
    target->ApplyHealth(target->GetMaxHealth());
    // Equips the gun that the index names at this moment; the index itself is not reset here.
    LoadWeapon();
}

void PlayerCustomSettings::LoadWeapon() {
    // An empty key means that no entry fits, and the present weapon stays.
    if (const std::string key = GetWeaponKey(); !key.empty()) {
        LoadItem(key);
    }
}

void PlayerCustomSettings::LoadNextWeapon() {
    // A reference, so raising it changes the `GameManager`'s own index, which `LoadWeapon` then
    // reads.
    int& index = GameManager::GManager()->CurrentGunIndex;
    // With 5 guns the last index is 4: from 3 it moves to 4, and from 4 nothing happens, not even
    // the effect.
    if (index < maxItems - 1) {
        ++index;
        StopFiring();
        LoadWeapon();
        PlayerEvents::PlayNewWeaponEffect();
    }
}

std::string PlayerCustomSettings::GetWeaponKey() {
    const int index = GameManager::GManager()->CurrentGunIndex;
    // The first call fills the map this way. A later change to the key of an id already in it goes
    // unnoticed until some missing id is asked for.
    if (!keyIdDic.contains(index)) {
        keyIdDic.clear();
        for (const KeyIdStr& entry : weaponKeyIds) {
            // `emplace` keeps the first entry when an id occurs twice.
            keyIdDic.emplace(entry.id, entry.key);
        }
    }
    if (!keyIdDic.contains(index)) {
        Log::Error("{}: weaponKeyIds has no entry for gun {}.", DebugName(), index);
    }
    // Finds the last id not above the index. With ids 0, 1 and 3, index 2 stops at 3 and steps
    // back to 1; an index below every id has nothing to step back to.
    const auto above = keyIdDic.upper_bound(index);
    return above == keyIdDic.begin() ? "" : std::prev(above)->second;
}

} // namespace Gravelhorn::Scripts
