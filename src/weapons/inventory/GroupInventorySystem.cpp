/*
 * Sorts the inventory's items into groups of input-named slots, and turns a press of such an input
 * into a use of the slot's item. It also adds a "Swap" to the base class's processing, which hides
 * the old weapon, drops it, and equips the new one in its slot. `lastUsedGroupId` and
 * `lastUsedInputKey` remember the slot in use, so that pressing its input again does not restart
 * the equip.
 */
#include "weapons/inventory/GroupInventorySystem.h"

#include "core/input/InputReceiver.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::WeaponModules {

void GroupInventorySystem::Describe(TypeBuilder<GroupInventorySystem>& type) {
    type.Base<InventorySystem>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Inventory System/Group Inventory System"))
        .Field("groups", &GroupInventorySystem::groups)
        .Field("startInputKey", &GroupInventorySystem::startInputKey)
        .Event("OnSelectItemCallback", &GroupInventorySystem::OnSelectItemCallback)
        .Event("OnSwapItemStartedCallback", &GroupInventorySystem::OnSwapItemStartedCallback)
        .Event("OnSwapItemPerformedCallback", &GroupInventorySystem::OnSwapItemPerformedCallback);
}

void GroupInventorySystem::OnStart() {
    // The base class binds the items to this inventory first; selecting the start slot may already
    // use one.
    InventorySystem::OnStart();
    RegisterInputs();
    SelectSlot(startInputKey);
}

void GroupInventorySystem::RegisterInputs() {
    for (const std::string& input : Inputs()) {
        if (const InputReceiver::Action action = InputReceiver::Asset()->FindAction(input)) {
            // `input` is captured by value, since the list it comes from is gone when the action
            // fires.
            action->OnPerformed.Add(this, [this, input] { SelectSlot(input); });
        }
    }
}

void GroupInventorySystem::SelectSlot(std::string input) {
    Item item;
    if (!TryGetItem(input, item) || !item || IsInUse(input, item)) {
        return;
    }
    UseItem(item);
    // The lookup must come before the move below, which empties `input`. It cannot be null here,
    // because `TryGetItem` found the slot through the same lookup.
    lastUsedGroupId = *GroupIdOf(input);
    lastUsedInputKey = std::move(input);
    OnSelectItemCallback.Raise(item);
}

// Pickups and quick uses change the weapon without going through a slot, so the key alone does not tell.
bool GroupInventorySystem::IsInUse(std::string_view input, Item item) const {
    // An equippable item must also be the intended one, so its key works again after something
    // else was equipped. Any other item counts as in use for as long as its key is the last one
    // used.
    return input == lastUsedInputKey && (!item.As<EquippableItem>() || item == GetIntendedItem());
}

Routine GroupInventorySystem::ItemProcessing(std::string key, Item item) {
    const Equippable equippable = item.As<EquippableItem>();
    return key == "Swap" && equippable ? Swap(equippable) : InventorySystem::ItemProcessing(std::move(key), item);
}

Routine GroupInventorySystem::Swap(Equippable item) {
    // Listeners to the events below may start or stop a processing, which changes the generation.
    // Each later step checks it, so that an overtaken swap neither drops a weapon nor equips one.
    const int started = Generation();
    Intend(item);
    OnSwapItemStartedCallback.Raise(item);
    if (started == Generation()) {
        co_yield HideStep();
    }
    if (started == Generation()) {
        MakeRoomFor(item);
    }
    if (started == Generation()) {
        co_yield EquipStep(item);
        // Also binds the new item to this inventory, which `MakeRoomFor` does not do when it fills
        // the slot.
        OnUseItem(item);
        OnSwapItemPerformedCallback.Raise(item);
    }
}

void GroupInventorySystem::MakeRoomFor(Equippable item) {
    InventoryGroup* group = groups.Find(item->GetItemType());
    if (group == nullptr || group->Items().empty()) {
        // Without a group or slots for this type nothing is dropped, and the swap goes on to equip
        // an item that no slot holds.
        return;
    }
    const Equippable equipped = GetEquippedItem();
    // With A in slot "1" and B in slot "2", an equipped B gives way and "2" becomes the last key.
    // If the equipped item is of another type, A gives way and the key is "1". An empty first slot
    // yields null, which `Drop` ignores and `ReplaceItem` fills.
    const Item old = equipped && equipped->CompareType(*item) ? Item(equipped) : group->Items().front();
    Drop(old);
    lastUsedGroupId = item->GetItemType();
    lastUsedInputKey = group->ReplaceItem(old, item).value_or("");
}

bool GroupInventorySystem::AddItem(Item item) {
    InventoryGroup* group = item ? groups.Find(item->GetItemType()) : nullptr;
    // False for a null item, for a type without a group, and for a full group; the item is bound
    // only once it has a slot.
    if (group == nullptr || !group->AddItem(item)) {
        return false;
    }
    RegisterItemCallback(this, item);
    return true;
}

bool GroupInventorySystem::RemoveItem(Item item) {
    InventoryGroup* group = item ? groups.Find(item->GetItemType()) : nullptr;
    return group != nullptr && group->RemoveItem(item);
}

std::vector<InventorySystem::Item> GroupInventorySystem::Items() const {
    std::vector<Item> items;
    for (const InventoryGroup& group : groups.Values()) {
        std::ranges::copy_if(group.Items(), std::back_inserter(items), [](Item item) { return item != nullptr; });
    }
    // A fresh list, so a caller such as `TossAllItemsForce` can remove items while it walks
    // through it.
    return items;
}

std::vector<std::string> GroupInventorySystem::Inputs() const {
    std::vector<std::string> inputs;
    for (const InventoryGroup& group : groups.Values()) {
        std::ranges::copy(group.Inputs(), std::back_inserter(inputs));
    }
    return inputs;
}

const std::string* GroupInventorySystem::GroupIdOf(std::string_view input) const {
    for (const auto& [id, group] : groups) {
        if (group.ContainsInput(input)) {
            // Points into `groups`, so it must not be kept across a change to them.
            return &id;
        }
    }
    return nullptr;
}

bool GroupInventorySystem::TryGetItem(std::string_view input, Item& item) const {
    // Cleared first, so that the caller holds null when no group has the slot.
    item = nullptr;
    const std::string* id = GroupIdOf(input);
    return id != nullptr && groups[*id].TryGetItem(input, item);
}

bool GroupInventorySystem::TryGetGroup(std::string_view groupId, InventoryGroup*& group) {
    group = groups.Find(groupId);
    return group != nullptr;
}

bool GroupInventorySystem::ContainsInput(std::string_view groupId, std::string_view input) const {
    return ContainsGroup(groupId) && groups[groupId].ContainsInput(input);
}

bool GroupInventorySystem::ContainsItem(Item item) const {
    return std::ranges::any_of(groups.Values(), [&](const InventoryGroup& group) { return group.ContainsItem(item); });
}

bool GroupInventorySystem::ContainsItem(std::string_view groupId, Item item) const {
    // A null item asks for an empty slot, which is how `HasSpace` uses it.
    return ContainsGroup(groupId) && groups[groupId].ContainsItem(item);
}

} // namespace TarnwickFPSRuntime::WeaponModules
