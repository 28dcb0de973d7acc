/*
 * Shows the weapon model that matches the inventory's equipped item on the remote body and places
 * the hands on it. Inventory events switch models on and off through weaponDictionary, which maps
 * an item to its settings. HandIK asks the inventory for the current item on each call instead of
 * remembering one.
 */
#include "weapons/rig/RemoteBodyWeapon.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

using namespace WeaponModules;

void RemoteBodyWeapon::Describe(TypeBuilder<RemoteBodyWeapon>& type) {
    type.Base<WeaponIK>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Remote Body/Remote Body Weapon"))
        .Field("inventorySystem", &RemoteBodyWeapon::inventorySystem)
        .Field("weaponDictionary", &RemoteBodyWeapon::weaponDictionary);
}

void RemoteBodyWeapon::OnEnable() {
    inventorySystem->OnEquipStartedCallback.Add(this, &RemoteBodyWeapon::OnEquipStartedCallback);
    inventorySystem->OnHideCallback.Add(this, &RemoteBodyWeapon::OnHideCallback);
    inventorySystem->OnTossCallback.Add(this, &RemoteBodyWeapon::OnTossCallback);
}

void RemoteBodyWeapon::OnStart() {
    // An equip event may arrive between enabling and starting, and hiding everything then would
    // also hide the weapon just shown. Items missing from the dictionary do not set the flag, so
    // the models are still hidden after one of those.
    if (!hasEquipped) {
        DiactivateAllWeapons();
    }
}

void RemoteBodyWeapon::OnDisable() {
    // The inventory may already be gone when this is disabled, for example while a scene is torn
    // down.
    if (inventorySystem) {
        inventorySystem->OnEquipStartedCallback.RemoveAll(this);
        inventorySystem->OnHideCallback.RemoveAll(this);
        inventorySystem->OnTossCallback.RemoveAll(this);
    }
}

void RemoteBodyWeapon::HandIK() {
    const WeaponSettings* settings = weaponDictionary.Find(inventorySystem->GetEquippedItem());
    // An item can be equipped without having a transform yet, and the hands are then left alone.
    if (settings != nullptr && inventorySystem->GetEquippedTransform()) {
        HandIKHandle(*settings);
    }
}

void RemoteBodyWeapon::DiactivateAllWeapons() {
    for (const WeaponSettings& settings : weaponDictionary.Values()) {
        DisableWeapon(settings);
    }
}

void RemoteBodyWeapon::OnEquipStartedCallback(Ref<EquippableItem> item) {
    if (const WeaponSettings* settings = weaponDictionary.Find(item)) {
        hasEquipped = true;
        ActiveWeapon(*settings);
    }
}

void RemoteBodyWeapon::OnHideCallback() {
    // The event carries no item, so this relies on the inventory still reporting the one being
    // hidden.
    PutAway(inventorySystem->GetEquippedItem());
}

void RemoteBodyWeapon::OnTossCallback(Ref<InventoryItem> item, Ref<Transform> /*dropped*/) {
    // The tossed item comes with the event, so the lookup does not depend on what the inventory
    // reports as equipped by now.
    PutAway(item.As<EquippableItem>());
}

void RemoteBodyWeapon::PutAway(Ref<EquippableItem> item) const {
    if (const WeaponSettings* settings = weaponDictionary.Find(item)) {
        DisableWeapon(*settings);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
