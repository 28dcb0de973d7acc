#pragma once

#include "weapons/inventory/InventoryGroup.h"
#include "weapons/inventory/InventorySystem.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Keeps each item in a slot of the group that its type names. Pressing a slot's input uses what the slot holds.
class GroupInventorySystem : public InventorySystem {
public:
    static void Describe(engine::TypeBuilder<GroupInventorySystem>& type);

    /// A slot that holds an item has been selected.
    engine::Event<Item> OnSelectItemCallback;
    engine::Event<Equippable> OnSwapItemStartedCallback;
    engine::Event<Equippable> OnSwapItemPerformedCallback;

    /// Into the first empty slot of its group.
    bool AddItem(Item item) override;
    bool RemoveItem(Item item) override;
    /// Group by group, slot by slot.
    std::vector<Item> Items() const override;
    std::vector<std::string> Inputs() const;
    /// Equips `item` in place of the equipped item of its type, or else of the first in its group, which is dropped.
    /// False while a processing runs.
    bool SwapItem(Item item) { return StartItemProcessing("Swap", item); }

    bool HasSpace(std::string_view groupId) const { return ContainsItem(groupId, nullptr); }
    /// True for an empty slot too.
    bool TryGetItem(std::string_view input, Item& item) const;
    bool TryGetGroup(std::string_view groupId, InventoryGroup*& group);
    bool ContainsGroup(std::string_view groupId) const { return groups.ContainsKey(groupId); }
    bool ContainsInput(std::string_view input) const { return GroupIdOf(input) != nullptr; }
    bool ContainsInput(std::string_view groupId, std::string_view input) const;
    bool ContainsItem(Item item) const;
    bool ContainsItem(std::string_view groupId, Item item) const;

    GroupDictionary& GetGroups() { return groups; }
    void SetGroups(GroupDictionary value) { groups = std::move(value); }
    // The slot last selected or swapped into; empty before the first. The key is emptied too when the inventory is
    // disabled during an equip.
    const std::string& GetLastUsedGroupName() const { return lastUsedGroupId; }
    void SetLastUsedGroupName(std::string value) { lastUsedGroupId = std::move(value); }
    const std::string& GetLastUsedInputKey() const { return lastUsedInputKey; }
    void SetLastUsedInputKey(std::string value) { lastUsedInputKey = std::move(value); }

protected:
    void OnStart() override;
    engine::Routine ItemProcessing(std::string key, Item item) override;
    bool FindsDerivedItems() const override { return true; }
    void OnEquipCut() override { lastUsedInputKey.clear(); }

    /// Has each slot listen to the action of its name, if there is one, for as long as the inventory lives.
    virtual void RegisterInputs();
    /// What pressing the slot's input does. Nothing for an empty slot, or for the one that is in use.
    void SelectSlot(std::string input);
    /// The id of the first group with that slot, or null.
    const std::string* GroupIdOf(std::string_view input) const;

private:
    bool IsInUse(std::string_view input, Item item) const;
    engine::Routine Swap(Equippable item);
    void MakeRoomFor(Equippable item);

    GroupDictionary groups;
    std::string startInputKey; ///< The slot that is selected at the start.

    std::string lastUsedGroupId;
    std::string lastUsedInputKey;
};

} // namespace TarnwickFPSRuntime::WeaponModules
