#pragma once

#include "core/collections/SerializableDictionary.h"
#include "weapons/items/InventoryItem.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// The name of the input action that selects a slot, to what the slot holds.
using SlotDictionary = CoreModules::SerializableDictionary<std::string, engine::Ref<InventoryItem>>;

class IInventoryGroup {
public:
    virtual ~IInventoryGroup() = default;
    /// Throws `std::invalid_argument` if the input has a slot already.
    virtual void AddSlot(std::string input, engine::Ref<InventoryItem> item) = 0;
    virtual bool RemoveSlot(std::string_view input) = 0;
};

/// An ordered set of slots for items of one type. In data:
/// `{ "slots": { "Slot 1": "Range/Weapons/PistolItem", "Slot 2": null } }`.
class InventoryGroup final : public IInventoryGroup {
public:
    using Item = engine::Ref<InventoryItem>;
    /// The input of the slot that a call changed, if any.
    using Slot = std::optional<std::string>;

    static void Describe(engine::TypeBuilder<InventoryGroup>& type) { type.Field("slots", &InventoryGroup::slots); }

    InventoryGroup() = default;
    explicit InventoryGroup(SlotDictionary slots) : slots(std::move(slots)) {}

    /// Into the first empty slot.
    Slot AddItem(Item item) { return item ? ReplaceItem(nullptr, item) : Slot(); }
    /// In place of whatever the slot held. False if there is no such slot.
    bool AddItem(std::string_view input, Item item);
    /// From the first slot that holds it.
    Slot RemoveItem(Item item) { return item ? ReplaceItem(item, nullptr) : Slot(); }
    bool RemoveItem(std::string_view input) { return AddItem(input, nullptr); }
    /// In the first slot that holds `old`; without `old`, in the first empty one.
    Slot ReplaceItem(Item old, Item item);

    void AddSlot(std::string input, Item item) override { slots.Add(std::move(input), item); }
    bool RemoveSlot(std::string_view input) override { return slots.Remove(input); }

    bool ContainsInput(std::string_view input) const { return slots.ContainsKey(input); }
    bool ContainsItem(Item item) const { return slots.ContainsValue(item); }
    /// True for an empty slot too.
    bool TryGetItem(std::string_view input, Item& item) const { return slots.TryGetValue(input, item); }
    /// Throws `std::out_of_range` if there is no such slot.
    Item& operator[](std::string_view input) { return slots[input]; }

    auto Inputs() const { return slots.Keys(); }
    std::vector<std::string> FreeInputs() const { return InputsWhere(false); }
    std::vector<std::string> AssignedInputs() const { return InputsWhere(true); }
    /// Empty slots included.
    auto Items() const { return slots.Values(); }

    const SlotDictionary& GetSlotDictionary() const { return slots; }
    void SetSlotDictionary(SlotDictionary value) { slots = std::move(value); }

private:
    std::vector<std::string> InputsWhere(bool assigned) const;

    SlotDictionary slots;
};

/// A group's id, which is the `itemType` of its items, to the group.
using GroupDictionary = CoreModules::SerializableDictionary<std::string, InventoryGroup>;

} // namespace TarnwickFPSRuntime::WeaponModules
