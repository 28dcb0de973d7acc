#pragma once

#include "engine/types/MenuAttributes.h"
#include "weapons/items/EquippableItem.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Ties a first-person object to its item. The inventory adds and sets it on the objects that it makes.
class EquippableObjectIdentifier final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EquippableObjectIdentifier>& type) {
        type.With(engine::ComponentMenuAttribute(
                      "Tarnwick FPS Engine/System Modules/Inventory System/Equippable Object Identifier"))
            .Field("item", &EquippableObjectIdentifier::item);
    }

    engine::Ref<EquippableItem> GetItem() const { return item; }
    void SetItem(engine::Ref<EquippableItem> value) { item = value; }

private:
    engine::Ref<EquippableItem> item;
};

} // namespace TarnwickFPSRuntime::WeaponModules
