/*
 * Adds to the grouped inventory the weapon objects made ahead of time, add and remove events, and
 * selection by scroll wheel or player bridge. Both ways of stepping end in `SelectNeighbour`,
 * which walks the list of inputs taken at creation and passes over ignored groups. A slot is then
 * selected through the base class, which leads to the equip.
 */
#include "weapons/inventory/WeaponInventorySystem.h"

#include "core/input/InputReceiver.h"
#include "engine/types/MenuAttributes.h"
#include "game_events/PlayerBridge.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace Gravelhorn::Scripts;

namespace TarnwickFPSRuntime::WeaponModules {

// `inputList` is not described here, because `OnCreate` fills it anew from `Inputs()`.
void WeaponInventorySystem::Describe(TypeBuilder<WeaponInventorySystem>& type) {
    type.Base<GroupInventorySystem>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Inventory/Weapon Inventory System"))
        .Field("options", &WeaponInventorySystem::options)
        .Field("initOnAwake", &WeaponInventorySystem::initOnAwake)
        .Field("scrollItems", &WeaponInventorySystem::scrollItems)
        .Field("scrollSensitivity", &WeaponInventorySystem::scrollSensitivity)
        .Field("ignoreGroups", &WeaponInventorySystem::ignoreGroups)
        .Method("LoadItem", &WeaponInventorySystem::LoadItem)
        .Method("LoadNextItem", &WeaponInventorySystem::LoadNextItem)
        .Event("OnAddedItemCallback", &WeaponInventorySystem::OnAddedItemCallback)
        .Event("OnRemovedItemCallback", &WeaponInventorySystem::OnRemovedItemCallback);
}

void WeaponInventorySystem::OnCreate() {
    GroupInventorySystem::OnCreate();
    if (Has(Options::CreateAllEquppableItemsOnAwake)) {
        for (const Item& item : Items()) {
            Prepare(item.As<EquippableItem>());
        }
    } else {
        for (const Equippable& item : initOnAwake) {
            Prepare(item);
        }
    }
    // Taken once. Stepping goes through the inputs in this order, and a later change to the slots'
    // inputs would not reach it.
    inputList = Inputs();
}

// Passes over null entries and items that have an object already, so an item listed twice still
// gets one object.
void WeaponInventorySystem::Prepare(Equippable item) {
    if (Ref<Transform> existing; item && !TryGetItemTransform(item, existing)) {
        InstantiateItemObject(item);
    }
}

void WeaponInventorySystem::OnEnable() {
    GroupInventorySystem::OnEnable();
    // The bridge's events are not tied to this object, so `OnDisable` has to take both listeners
    // off again; otherwise a disabled inventory would go on answering them.
    PlayerBridge::OnLoadNextItem.Add(this, &WeaponInventorySystem::LoadNextItem);
    PlayerBridge::OnLoadItem.Add(this, &WeaponInventorySystem::LoadItem);
}

void WeaponInventorySystem::OnUpdate() {
    if (scrollItems) {
        OnScrollItem();
    }
}

void WeaponInventorySystem::OnDisable() {
    GroupInventorySystem::OnDisable();
    PlayerBridge::OnLoadNextItem.Remove(this, &WeaponInventorySystem::LoadNextItem);
    PlayerBridge::OnLoadItem.Remove(this, &WeaponInventorySystem::LoadItem);
}

bool WeaponInventorySystem::AddItem(Item item) {
    if (Refuses(item) || !GroupInventorySystem::AddItem(item)) {
        return false;
    }
    // Raised only once the base class has accepted the item, so listeners never hear of a refused
    // one.
    OnAddedItemCallback.Raise(item);
    return true;
}

bool WeaponInventorySystem::RemoveItem(Item item) {
    if (Ref<Transform> made; Has(Options::DisposeEquppableItem) && TryGetItemTransform(item, made)) {
        Destroy(made->GetObject());
        // The entry goes together with the object, or a later equip would find a destroyed
        // transform instead of making a new one.
        RemoveItemHash(item.As<EquippableItem>());
    }
    if (!GroupInventorySystem::RemoveItem(item)) {
        return false;
    }
    OnRemovedItemCallback.Raise(item);
    return true;
}

void WeaponInventorySystem::LoadItem(const std::string& key) {
    if (IsSelectable(key)) {
        SelectSlot(key);
    }
}

void WeaponInventorySystem::LoadNextItem() {
    if (inputList.size() > 1 && ContainsInput(GetLastUsedInputKey())) {
        Log::Info("Last Input Key{}", GetLastUsedInputKey());
    }
    SelectNeighbour(1, [](const std::string& input) { Log::Info("Next Input Key{}", input); });
}

void WeaponInventorySystem::OnScrollItem() {
    const InputReceiver::Action action = InputReceiver::ScrollItemsAction();
    const float scroll = action ? action->ReadValue() : 0.0f;
    // With a single slot any movement counts. With more, the value must exceed the sensitivity in
    // either direction: at 0.5, a scroll of -0.5 does nothing and -0.6 steps back.
    if (scroll != 0.0f && (inputList.size() == 1 || std::abs(scroll) > scrollSensitivity)) {
        SelectNeighbour(scroll > 0.0f ? 1 : -1, [](const std::string&) {});
    }
}

void WeaponInventorySystem::SelectNeighbour(int step, void (*onVisit)(const std::string&)) {
    const std::ptrdiff_t count = std::ssize(inputList);
    if (count == 1 && !GetEquippedItem()) {
        SelectSlot(inputList.front());
    }
    const auto last = std::ranges::find(inputList, GetLastUsedInputKey());
    std::ptrdiff_t index = last != inputList.end() ? last - inputList.begin() : 0;
    // Stops after `count - 1` steps, so the starting slot is not visited again. With an empty list
    // or a single slot the body never runs, which also keeps the remainder below from dividing by
    // zero.
    for (std::ptrdiff_t visited = 1; visited < count; ++visited) {
        // Adding `count` keeps the left side from going negative, as `%` keeps the sign. With
        // three slots, a step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
        index = (index + step + count) % count;
        const std::string& input = inputList[static_cast<std::size_t>(index)];
        onVisit(input);
        if (IsSelectable(input)) {
            SelectSlot(input);
            return;
        }
    }
}

bool WeaponInventorySystem::IsSelectable(std::string_view input) const {
    // Null for an input without a group, which therefore cannot be selected; the test must come
    // before the dereference.
    const std::string* groupId = GroupIdOf(input);
    return groupId != nullptr && !ignoreGroups.Contains(*groupId);
}

} // namespace TarnwickFPSRuntime::WeaponModules
