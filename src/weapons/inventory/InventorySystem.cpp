/*
 * Runs the equipping, hiding, showing and tossing of items as one coroutine at a time, and keeps
 * one first-person object per equippable item for reuse. Requests pass through
 * `StartItemProcessing`, which refuses while busy unless forced; the `Force` methods act at once
 * instead. `pendingItem` is the item on its way into the hands, and `equippedItem` follows only
 * when its select time is over. `generation` changes whenever a processing is stopped, so a
 * coroutine that was overtaken from inside one of its own callbacks can tell.
 */
#include "weapons/inventory/InventorySystem.h"

#include "characters/pooling/PoolManager.h"
#include "core/input/InputReceiver.h"
#include "engine/physics/RigidBody.h"
#include "weapons/items/EquippableObjectIdentifier.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace TarnwickFPSRuntime::SystemModules;

namespace TarnwickFPSRuntime::WeaponModules {

void InventorySystem::Describe(TypeBuilder<InventorySystem>& type) {
    using Self = InventorySystem;
    type.Field("container", &Self::container)
        .Method("UseItem", &Self::UseItem)
        .Method("TossItem", static_cast<void (Self::*)()>(&Self::TossItem))
        .Method("TossItemForce", &Self::TossItemForce)
        .Method("TossAllItemsForce", &Self::TossAllItemsForce)
        .Method("HideItem", &Self::HideItem)
        .Method("HideItemForce", &Self::HideItemForce)
        .Event("OnEquipStartedCallback", &Self::OnEquipStartedCallback)
        .Event("OnEquipPerformedCallback", &Self::OnEquipPerformedCallback)
        .Event("OnHideCallback", &Self::OnHideCallback)
        .Event("OnTossCallback", &Self::OnTossCallback)
        .Event("OnTossItemCallback", &Self::OnTossItemCallback);
}

void InventorySystem::OnCreate() {
    // Objects placed under the container beforehand are adopted, hidden ones too, so `EquipStep`
    // need not make them. If two name the same item, the later one is kept.
    for (const auto& identifier : container->GetComponentsInChildren<EquippableObjectIdentifier>(Inactive::Include)) {
        if (identifier->GetItem()) {
            equippableObjectsHash[identifier->GetItem()] = identifier->GetTransform();
        }
    }
}

void InventorySystem::OnStart() {
    for (const Item& item : Items()) {
        RegisterItemCallback(this, item);
    }
}

void InventorySystem::OnEnable() {
    RegisterInputActions();
    // Takes up the weapon that `OnDisable` may have left in `lastWeaponItem`; without one, nothing
    // is used.
    EndQuickUse();
}

void InventorySystem::OnDisable() {
    RemoveInputActions();
    // An equip is being cut short. During its hide the old object is still in `equippedTransfrom`,
    // afterwards it is the new one, so that object decides which item counts as equipped. This
    // must run before `StopProcessing`, which clears `pendingItem`.
    if (pendingItem) {
        // The object that is left in the hands goes on working, so its item is the equipped one.
        for (const auto& [item, transform] : equippableObjectsHash) {
            if (transform == equippedTransfrom) {
                equippedItem = item.As<EquippableItem>();
            }
        }
        // A way back from a quick use that has not reached the hands yet is taken up again on the next enable.
        if (pendingItem == returningItem && equippedItem != pendingItem) {
            lastWeaponItem = returningItem;
        }
        OnEquipCut();
    }
    StopProcessing();
    OnSuspendedCallback.Raise();
}

void InventorySystem::RegisterInputActions() {
    if (const InputReceiver::Action toss = InputReceiver::TossItemAction()) {
        toss->OnPerformed.Add(this, &InventorySystem::TossLastWeaponAction);
    }
    if (const InputReceiver::Action hide = InputReceiver::HideItemAction()) {
        hide->OnPerformed.Add(this, &InventorySystem::HideWeaponAction);
    }
}

void InventorySystem::RemoveInputActions() {
    if (const InputReceiver::Action toss = InputReceiver::TossItemAction()) {
        toss->OnPerformed.Remove(this, &InventorySystem::TossLastWeaponAction);
    }
    if (const InputReceiver::Action hide = InputReceiver::HideItemAction()) {
        hide->OnPerformed.Remove(this, &InventorySystem::HideWeaponAction);
    }
}

void InventorySystem::HideWeaponAction() {
    if (equippedItem) {
        // A toggle: hides the weapon if it is out, and shows it if it is hidden.
        HideItem(IsEquipped());
    }
}

// Requests

void InventorySystem::UseItem(Item item) {
    if (item.As<EquippableItem>()) {
        // Forced, so the newest choice wins over whatever processing is running.
        StartItemProcessing("Equip", item, true);
    } else if (item) {
        OnUseItem(item);
    }
}

void InventorySystem::OnUseItem(Item item) {
    // The item is shared, and may have been bound to another inventory since it came here.
    RegisterItemCallback(this, item);
    InvokeItemCallback(item);
    if (!item->Reusable()) {
        RemoveItem(item);
    }
}

void InventorySystem::BeginQuickUse(Equippable item) {
    // A second quick use keeps the first weapon: if a grenade displaced a rifle and a medkit
    // follows, the rifle is still the one to return to, not the grenade.
    const Equippable displaced = lastWeaponItem ? lastWeaponItem : GetIntendedItem();
    UseItem(item);
    // Set after `UseItem`, because `Intend` clears it when the equip starts.
    lastWeaponItem = displaced;
}

bool InventorySystem::EndQuickUse() {
    const Equippable displaced = std::exchange(lastWeaponItem, nullptr);
    UseItem(displaced);
    // Also set late, since `Intend` clears it. It marks this equip as a way back, which
    // `OnDisable` needs to know if it is cut short.
    returningItem = displaced;
    return static_cast<bool>(displaced);
}

void InventorySystem::TossItem() {
    if (equippedItem) {
        TossItem(equippedItem);
    }
}

void InventorySystem::TossItemForce() {
    if (equippedItem) {
        TossNow(equippedItem);
    }
}

void InventorySystem::TossAllItemsForce() {
    for (const Item& item : Items()) {
        TossNow(item);
    }
}

void InventorySystem::TossNow(Item item) {
    // Only an item in the hands, or on its way there, disturbs the processing; others just leave
    // the inventory.
    if (item == equippedItem || item == pendingItem) {
        StopProcessing();
        HideNow();
    }
    Discard(item);
}

void InventorySystem::HideItem(bool hide) {
    if (equippedTransfrom) {
        StartItemProcessing(hide ? "Hide" : "Show", equippedItem);
    }
}

void InventorySystem::HideItemForce(bool hide) {
    if (hide) {
        HideNow();
    } else if (equippedTransfrom) {
        equippedTransfrom->GetObject().SetActive(true);
    }
}

bool InventorySystem::IsEquipped() const {
    // Asks for the object's own active flag, so a weapon that is invisible only because a parent
    // is inactive still counts.
    return equippedItem && equippedTransfrom && equippedTransfrom->GetObject().IsActiveSelf();
}

// The processing

bool InventorySystem::StartItemProcessing(std::string key, Item item, bool force) {
    // Refusals come before `StopProcessing`, so a refused request leaves the running one
    // untouched.
    if (!GetObject().IsActiveInHierarchy() || (itemProcessing.IsProcessing() && !force)) {
        return false;
    }
    StopProcessing();
    return itemProcessing.Start(&InventorySystem::ItemProcessing, std::move(key), item);
}

void InventorySystem::StopProcessing() {
    // The coroutine may itself be on the call stack, inside an event it raised, and then runs on
    // to its next yield. If it started at generation 7 and a listener calls `UseItem`, it finds 8
    // and skips its remaining guarded steps.
    ++generation;
    itemProcessing.Stop();
    pendingItem = nullptr;
    // Gives the object its behaviours back if the stop came in the middle of an animation.
    EndAnimation();
}

Routine InventorySystem::ItemProcessing(std::string key, Item item) {
    const int started = generation;
    const Equippable equippable = item.As<EquippableItem>();
    if (key == "Equip" && equippable) {
        Intend(equippable);
        co_yield HideStep();
        // `HideStep` raises `OnHideCallback`, whose listeners may have asked for another item.
        if (started == generation) {
            co_yield EquipStep(equippable);
            OnUseItem(item);
        }
    } else if (key == "Toss") {
        co_yield HideStep();
        Discard(item);
    } else if (key == "Hide") {
        co_yield HideStep();
    } else if (key == "Show" && equippable) {
        co_yield EquipStep(equippable);
    }
}

void InventorySystem::Intend(Equippable item) {
    pendingItem = item;
    // Any ordinary equip cancels the return from a quick use; `BeginQuickUse` and `EndQuickUse`
    // put back what they need afterwards.
    lastWeaponItem = nullptr;
    returningItem = nullptr;
    OnEquipRequestedCallback.Raise(item);
}

Routine InventorySystem::HideStep() {
    if (IsEquipped()) {
        if (BeginAnimation()) {
            runningAnimation->PlayPushAnimation();
        }
        co_yield WaitSeconds{equippedItem->GetHideTime()};
        // Before `HideNow`, so the object goes away with its behaviours enabled and is ready for
        // the next time it is shown.
        EndAnimation();
        HideNow();
    } else if (equippedTransfrom) {
        // A first equip that was cut short has left its object out, with no item equipped.
        equippedTransfrom->GetObject().SetActive(false);
    }
}

Routine InventorySystem::EquipStep(Equippable item) {
    const int started = generation;
    // Overwrites `equippedTransfrom` even when it fails, leaving null for the next line to
    // replace.
    if (!TryGetItemTransform(item, equippedTransfrom)) {
        equippedTransfrom = InstantiateItemObject(item);
    }
    equippedTransfrom->GetObject().SetActive(true);
    OnEquipStartedCallback.Raise(item);
    // A listener may have stopped this equip; an animation begun now would disable behaviours
    // after `StopProcessing` had restored them.
    if (started == generation && BeginAnimation()) {
        runningAnimation->PlayPullAnimation();
    }
    co_yield WaitSeconds{item->GetSelectTime()};
    EndAnimation();
    // Until here the previous item is still the equipped one, although the new object is already
    // out.
    equippedItem = item;
    pendingItem = nullptr;
    OnEquipPerformedCallback.Raise(item);
}

bool InventorySystem::BeginAnimation() {
    // Needs a non-null `equippedTransfrom`. An object without an animation system goes unanimated,
    // but the steps wait the full time all the same.
    runningAnimation = equippedTransfrom->GetComponent<EquippableObjectAnimationSystem>();
    if (runningAnimation) {
        runningAnimation->DisableBehaviours();
    }
    return static_cast<bool>(runningAnimation);
}

void InventorySystem::EndAnimation() {
    // Emptied as it is read, so a second call, or one with no animation running, does nothing.
    if (const Ref<EquippableObjectAnimationSystem> animation = std::exchange(runningAnimation, nullptr)) {
        animation->EnableBehaviours();
    }
}

void InventorySystem::HideNow() {
    if (!equippedTransfrom) {
        return;
    }
    // With no equip pending this is a plain hide or toss, so there is no weapon to return to any
    // more. During a switch the displaced weapon is kept.
    if (!pendingItem) {
        lastWeaponItem = nullptr;
    }
    equippedTransfrom->GetObject().SetActive(false);
    OnHideCallback.Raise();
}

void InventorySystem::Discard(Item item) {
    Drop(item);
    RemoveItem(item);
    if (item == equippedItem) {
        equippedItem = nullptr;
        // A listener to the hide or toss events may have begun another equip by now, and the
        // transform may already be the new object's.
        if (!pendingItem) {
            equippedTransfrom = nullptr;
        }
    }
}

void InventorySystem::Drop(Item item) {
    if (!item || !item->GetDropObject()) {
        // An item without a drop object leaves nothing in the world and raises no toss events, yet
        // `Discard` still removes it from the inventory.
        return;
    }
    const Vec3 forward = container->Forward();
    // Measured from the container along its forward direction: a multiplier of 0.5 puts the object
    // half a unit ahead.
    const Vec3 position = container->Position() + forward * item->GetDropForwardMultiplier();
    const Ref<PoolObject> dropped = PoolManager::GetRuntimeInstance()->CreateOrPop(item->GetDropObject(), position,
                                                                                   FromEuler(item->GetDropRotation()));
    if (!dropped) {
        return;
    }
    if (const Ref<RigidBody> body = dropped->GetComponent<RigidBody>()) {
        body->AddForce(forward * item->GetDropForce(), ForceMode::Impulse);
        // The forward direction is the axis here, so the object rolls about its line of flight.
        body->AddTorque(forward * item->GetDropTorque(), ForceMode::Impulse);
    }
    OnTossCallback.Raise(item, dropped->GetTransform());
    OnTossItemCallback.Raise(item);
}

// First-person objects

Ref<Transform> InventorySystem::InstantiateItemObject(Equippable item) {
    const Ref<SceneObject> made = Instantiate(item->GetFirstPersonObject(), {.parent = container});
    made->GetTransform().SetLocalPosition(item->GetFirstPersonPosition());
    made->GetTransform().SetLocalEulerAngles(item->GetFirstPersonRotation());
    // Kept inactive until `EquipStep` switches it on.
    made->SetActive(false);
    const auto identifier = made->GetComponent<EquippableObjectIdentifier>();
    (identifier ? identifier : made->AddComponent<EquippableObjectIdentifier>())->SetItem(item);
    // Tossing does not take the entry out, so the same item gets this object again when it is next
    // equipped.
    return equippableObjectsHash[item] = made->GetTransform();
}

bool InventorySystem::TryGetItemTransform(Item item, Ref<Transform>& transform) const {
    const auto entry = equippableObjectsHash.find(item);
    transform = entry != equippableObjectsHash.end() ? entry->second : nullptr;
    // An entry that holds null counts as none, and `InstantiateItemObject` then replaces it.
    return static_cast<bool>(transform);
}

void InventorySystem::AddItemHash(Equippable item, Ref<Transform> transform) {
    // `emplace` keeps an existing entry, so the object already registered survives the throw.
    if (!equippableObjectsHash.emplace(item, transform).second) {
        throw std::invalid_argument(fmt::format("{} has an object already.", item->DebugName()));
    }
}

// Searches

InventorySystem::Item InventorySystem::FindItem(std::string_view name) const {
    const auto all = FindAllItem(name);
    // `front` needs a non-empty list, so this relies on `FindAllItem` answering nothing, not an
    // empty list, when no name matches.
    return all ? all->front() : nullptr;
}

std::optional<std::vector<InventorySystem::Item>> InventorySystem::FindAllItem(std::string_view name) const {
    return Collect<InventoryItem>([&](const InventoryItem& item) { return item.GetItemName() == name; });
}

} // namespace TarnwickFPSRuntime::WeaponModules
