/*
 * Runs a weapon's timed cycle and, for a quick use, moves through stages driven by the inventory's
 * events. The input asks the inventory for this weapon, the equip event starts the cycle, and the
 * end of the cycle asks for the displaced weapon back. Any other equip, a hidden object or a
 * suspended inventory resets the stage and stops the cycle.
 */
#include "weapons/inventory/QuickUseWeapon.h"

#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/input/InputReceiver.h"
#include "weapons/items/EquippableObjectIdentifier.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::WeaponModules {

void QuickUseWeapon::Describe(TypeBuilder<QuickUseWeapon>& type) {
    type.Requires<EquippableObjectIdentifier>()
        .Field("animationTime", &QuickUseWeapon::animationTime)
        .With(MinValueAttribute(0.0f))
        .Field("inactiveAccess", &QuickUseWeapon::inactiveAccess)
        .Field("inputActionName", &QuickUseWeapon::inputActionName)
        .With(VisibleIfAttribute("inactiveAccess"))
        .With(NotEmptyAttribute());
}

// It follows the inventory's events rather than its own hooks, because it may be among the behaviours that are
// switched off while the object is taken out.
void QuickUseWeapon::OnCreate() {
    inventorySystem = GetComponentInParent<WeaponInventorySystem>();
    inventorySystem->OnEquipRequestedCallback.Add(this, &QuickUseWeapon::OnEquipRequested);
    inventorySystem->OnEquipStartedCallback.Add(this, &QuickUseWeapon::OnEquipStarted);
    inventorySystem->OnHideCallback.Add(this, &QuickUseWeapon::EndIfHidden);
    inventorySystem->OnSuspendedCallback.Add(this, &QuickUseWeapon::Cancel);
    if (!inactiveAccess) {
        return;
    }
    if (const InputReceiver::Action action = InputReceiver::Asset()->FindAction(inputActionName)) {
        action->OnPerformed.Add(this, &QuickUseWeapon::OnQuickInput);
    } else {
        Log::Warning("{}: there is no input action \"{}\" for its quick use.", DebugName(), inputActionName);
    }
}

void QuickUseWeapon::OnDisable() {
    EndIfHidden();
}

Ref<EquippableItem> QuickUseWeapon::WeaponItem() const {
    return GetComponent<EquippableObjectIdentifier>()->GetItem();
}

void QuickUseWeapon::OnQuickInput() {
    // `Returning` does not count as under way, so a second press while this weapon is being put
    // away starts a new quick use.
    if (!IsQuickUseUnderWay() && CanQuickUse() && WeaponItem() && inventorySystem->GetObject().IsActiveInHierarchy()) {
        // A cycle from ordinary use may still be running, and `StartCycle` would then do nothing
        // once the weapon is shown.
        cycle.Stop();
        // Set before the call, so that `OnEquipRequested` recognises the request as this one's own
        // and does not cancel it.
        stage = QuickStage::Requested;
        inventorySystem->BeginQuickUse(WeaponItem());
    }
}

void QuickUseWeapon::OnEquipRequested(Ref<EquippableItem> item) {
    if (stage != QuickStage::None && (stage != QuickStage::Requested || item != WeaponItem())) {
        Cancel();
    }
}

void QuickUseWeapon::OnEquipStarted(Ref<EquippableItem> item) {
    if (stage == QuickStage::Requested && item == WeaponItem()) {
        stage = QuickStage::Running;
        OnQuickUseStarted();
        StartCycle();
    }
}

Routine QuickUseWeapon::Cycle() {
    OnCycleStarted();
    co_yield WaitSeconds{animationTime};
    // After a cycle outside a quick use the stage is `None`, and the weapon stays in the hands.
    if (stage == QuickStage::Running) {
        // Cleared first, because bringing the other weapon back is itself an equip request: with
        // `Running` still set, `OnEquipRequested` would cancel and stop this very routine.
        stage = QuickStage::None;
        if (inventorySystem->EndQuickUse() && GetObject().IsActiveInHierarchy()) {
            stage = QuickStage::Returning;
        }
    }
}

void QuickUseWeapon::EndIfHidden() {
    // In `Requested` the object is normally still inactive, since the previous weapon is being put
    // away, so that must not end the quick use.
    if (!GetObject().IsActiveInHierarchy() && stage != QuickStage::Requested) {
        Cancel();
    }
}

void QuickUseWeapon::Cancel() {
    stage = QuickStage::None;
    cycle.Stop();
}

} // namespace TarnwickFPSRuntime::WeaponModules
