#pragma once

#include "core/collections/SerializableHashSet.h"
#include "weapons/inventory/GroupInventorySystem.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// The player's weapons. Besides the slots' inputs, it obeys the scroll wheel and the player bridge.
class WeaponInventorySystem : public GroupInventorySystem {
public:
    /// A set of flags.
    enum class Options {
        None = 0,
        OnlyUniqueItem = 1,                 ///< An item that is held cannot be added again.
        CreateAllEquppableItemsOnAwake = 4, ///< Prepares the objects of the slots' items, instead of `initOnAwake`.
        DisposeEquppableItem = 8,           ///< Removing an item destroys its object.
        Everything = -1
    };
    friend engine::EnumNames NamesOf(Options) {
        return "None OnlyUniqueItem CreateAllEquppableItemsOnAwake=4 DisposeEquppableItem=8 Everything=-1";
    }
    using IgnoreGroups = CoreModules::SerializableHashSet<std::string>;

    static void Describe(engine::TypeBuilder<WeaponInventorySystem>& type);

    engine::Event<Item> OnAddedItemCallback;
    engine::Event<Item> OnRemovedItemCallback;

    bool AddItem(Item item) override;
    bool RemoveItem(Item item) override;
    /// True when the item is held already and the inventory holds each item once only.
    bool Refuses(Item item) const { return Has(Options::OnlyUniqueItem) && ContainsItem(item); }

    /// Selects the slot of that input, unless its group is ignored.
    void LoadItem(const std::string& key);
    /// Selects the following slot outside the ignored groups. If that one is empty, nothing changes.
    void LoadNextItem();

    Options GetOptions() const { return options; }
    void SetOptions(Options value) { options = value; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    virtual void OnScrollItem();

private:
    bool Has(Options option) const { return (static_cast<int>(options) & static_cast<int>(option)) != 0; }
    void Prepare(Equippable item);
    bool IsSelectable(std::string_view input) const;
    /// Selects the first slot that qualifies, going from the last used one in steps of 1 or -1.
    void SelectNeighbour(int step, void (*onVisit)(const std::string&));

    Options options = Options::OnlyUniqueItem;
    std::vector<Equippable> initOnAwake; ///< Their objects are made at creation. They need not be in a slot.
    bool scrollItems = false;
    float scrollSensitivity = 0.5f; ///< What the scroll value must exceed.
    IgnoreGroups ignoreGroups;      ///< Reached only by their slots' own inputs.

    std::vector<std::string> inputList;
};

} // namespace TarnwickFPSRuntime::WeaponModules
