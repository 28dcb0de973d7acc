/*
 * Looks up and changes the slots of one group, where a null item stands for an empty slot.
 */
#include "weapons/inventory/InventoryGroup.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

bool InventoryGroup::AddItem(std::string_view input, Item item) {
    Item* slot = input.empty() ? nullptr : slots.Find(input);
    if (slot != nullptr) {
        *slot = item;
    }
    return slot != nullptr;
}

InventoryGroup::Slot InventoryGroup::ReplaceItem(Item old, Item item) {
    for (auto& [input, held] : slots) {
        // Null works on both sides: `old` null finds the first empty slot to fill, and `item` null
        // empties the slot found. Only the first match changes, even if several slots hold the
        // same item.
        if (held == old) {
            held = item;
            return input;
        }
    }
    return std::nullopt;
}

std::vector<std::string> InventoryGroup::InputsWhere(bool assigned) const {
    std::vector<std::string> inputs;
    for (const auto& [input, held] : slots) {
        if (static_cast<bool>(held) == assigned) {
            inputs.push_back(input);
        }
    }
    return inputs;
}

} // namespace TarnwickFPSRuntime::WeaponModules
