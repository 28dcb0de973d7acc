#pragma once

#include "core/routines/CoroutineObject.h"
#include "weapons/animation/EquippableObjectAnimationSystem.h"
#include "weapons/items/EquippableItem.h"

#include <map>
#include <optional>

namespace TarnwickFPSRuntime::WeaponModules {

template <class T>
class IInventorySystem {
public:
    virtual ~IInventorySystem() = default;
    /// False if there is no room for it.
    virtual bool AddItem(engine::Ref<T> item) = 0;
    /// False if it was not held.
    virtual bool RemoveItem(engine::Ref<T> item) = 0;
};

template <class T>
class IInventoryIEnumerable {
public:
    virtual ~IInventoryIEnumerable() = default;
    /// A snapshot of what is held.
    virtual std::vector<engine::Ref<T>> Items() const = 0;
};

/// Uses, equips, hides and tosses the player's items, and owns their first-person objects. Where the items are kept is
/// up to a subclass. One timed processing runs at a time: an equip replaces it, and other requests give way to it.
class InventorySystem : public engine::Component,
                        public IInventorySystem<InventoryItem>,
                        public IInventoryIEnumerable<InventoryItem> {
public:
    using Item = engine::Ref<InventoryItem>;
    using Equippable = engine::Ref<EquippableItem>;

    static void Describe(engine::TypeBuilder<InventorySystem>& type);

    /// The item's object has just been shown; its select time begins.
    engine::Event<Equippable> OnEquipStartedCallback;
    /// The select time is over, and the item is the equipped one.
    engine::Event<Equippable> OnEquipPerformedCallback;
    engine::Event<> OnHideCallback;
    /// With the object that was dropped. An item without a drop object raises neither toss event.
    engine::Event<Item, engine::Ref<engine::Transform>> OnTossCallback;
    /// After `OnTossCallback`.
    engine::Event<Item> OnTossItemCallback;
    /// An equip or a swap begins, in place of whatever was under way.
    engine::Event<Equippable> OnEquipRequestedCallback;
    /// The inventory has been disabled, which ends whatever was under way.
    engine::Event<> OnSuspendedCallback;

    /// Equips an equippable item; uses any other at once.
    virtual void UseItem(Item item);
    /// Calls the item's functions, and removes it unless it is reusable.
    void OnUseItem(Item item);
    /// Equips `item` for a moment. What it displaces comes back with `EndQuickUse`, or when the inventory is next
    /// enabled, unless something else is equipped first.
    void BeginQuickUse(Equippable item);
    /// False if there is nothing to go back to.
    bool EndQuickUse();

    /// Puts away whatever is in the hands, then drops and removes `item`.
    virtual void TossItem(Item item) { StartItemProcessing("Toss", item); }
    /// The same for the equipped item.
    virtual void TossItem();
    // These two take no time.
    virtual void TossItemForce();
    virtual void TossAllItemsForce();

    /// Puts the equipped item away, or takes it out again.
    virtual void HideItem(bool hide);
    /// The same at once, without an animation.
    virtual void HideItemForce(bool hide);

    /// Whether an item is equipped and shown.
    bool IsEquipped() const;
    /// It stays equipped while hidden, and while the next item is being taken out.
    Equippable GetEquippedItem() const { return equippedItem; }
    /// The object of the item last taken out, from the moment that it is shown.
    engine::Ref<engine::Transform> GetEquippedTransform() const { return equippedTransfrom; }
    /// The item that an equip or a swap under way leads to; without one, the equipped item.
    Equippable GetIntendedItem() const { return pendingItem ? pendingItem : equippedItem; }

    /// `key` is "Equip", "Toss", "Hide", "Show" or a subclass's word. False if it was refused.
    bool StartItemProcessing(std::string key, Item item, bool force = false);

    /// Makes the item's first-person object under the container, hidden, and keeps it for later equips.
    virtual engine::Ref<engine::Transform> InstantiateItemObject(Equippable item);
    /// False if the item has no object yet.
    bool TryGetItemTransform(Item item, engine::Ref<engine::Transform>& transform) const;
    /// Throws `std::invalid_argument` if the item has an object already.
    void AddItemHash(Equippable item, engine::Ref<engine::Transform> transform);
    bool RemoveItemHash(Equippable item) { return equippableObjectsHash.erase(item) > 0; }

    // A `FindAllItem` without a match gives no list, rather than an empty one.
    Item FindItem(std::string_view name) const;
    std::optional<std::vector<Item>> FindAllItem(std::string_view name) const;
    /// Items of exactly that class, unless the inventory `FindsDerivedItems`.
    template <std::derived_from<InventoryItem> T>
    engine::Ref<T> FindItem() const {
        const auto all = FindAllItem<T>();
        return all ? all->front() : nullptr;
    }
    template <std::derived_from<InventoryItem> T>
    std::optional<std::vector<engine::Ref<T>>> FindAllItem() const {
        return Collect<T>([&](const T& item) { return FindsDerivedItems() || typeid(item) == typeid(T); });
    }

    static void InvokeItemCallback(Item item) { item->InvokeEventFunctions(); }
    static void RegisterItemCallback(engine::Ref<engine::Component> owner, Item item) {
        item->InitializeEventFunctions(owner);
    }

    engine::Ref<engine::Transform> GetContainer() const { return container; }
    void SetContainer(engine::Ref<engine::Transform> value) { container = value; }

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void RegisterInputActions();
    virtual void RemoveInputActions();
    virtual engine::Routine ItemProcessing(std::string key, Item item);
    virtual bool FindsDerivedItems() const { return false; }
    /// An equip was under way when the inventory was disabled.
    virtual void OnEquipCut() {}

    // The steps that processings are made of.
    engine::Routine HideStep();
    engine::Routine EquipStep(Equippable item);
    void Drop(Item item);
    /// Marks the running processing as one that ends with `item` in the hands.
    void Intend(Equippable item);
    /// Changes whenever a processing is stopped. A listener may do that, and the routine must then go no further.
    int Generation() const { return generation; }

private:
    template <class T>
    std::optional<std::vector<engine::Ref<T>>> Collect(auto matches) const {
        std::vector<engine::Ref<T>> found;
        for (const Item& item : Items()) {
            if (const engine::Ref<T> candidate = item.template As<T>(); candidate && matches(*candidate)) {
                found.push_back(candidate);
            }
        }
        return found.empty() ? std::nullopt : std::optional(std::move(found));
    }

    /// Stops the running processing, and undoes what it left half done.
    void StopProcessing();
    /// Switches the behaviours of the object in the hands off, until `EndAnimation`. False if it is not animated.
    bool BeginAnimation();
    void EndAnimation();
    void HideNow();
    void TossNow(Item item);
    void Discard(Item item);
    void HideWeaponAction();
    void TossLastWeaponAction() { TossItem(); }

    engine::Ref<engine::Transform> container; ///< The parent of the first-person objects. Must be set.

    Equippable equippedItem;
    Equippable pendingItem;
    Equippable lastWeaponItem; ///< Displaced by a quick use.
    Equippable returningItem;  ///< What `EndQuickUse` last began to bring back.
    engine::Ref<engine::Transform> equippedTransfrom;
    /// Of the object that is being taken out or put away, whose behaviours are off.
    engine::Ref<SystemModules::EquippableObjectAnimationSystem> runningAnimation;
    std::map<Item, engine::Ref<engine::Transform>> equippableObjectsHash;
    CoreModules::CoroutineObject<std::string, Item> itemProcessing{this};
    int generation = 0;
};

} // namespace TarnwickFPSRuntime::WeaponModules
