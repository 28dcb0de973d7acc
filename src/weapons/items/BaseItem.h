#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules {

class IBaseItem {
public:
    virtual ~IBaseItem() = default;
    virtual const std::string& GetItemName() const = 0;
};

/// A named data asset: something to carry, or a kind of bullet. Items are shared, and compare by identity.
class BaseItem : public engine::Asset, public IBaseItem {
public:
    static void Describe(engine::TypeBuilder<BaseItem>& type) { type.Field("itemName", &BaseItem::itemName); }

    const std::string& GetItemName() const override { return itemName; }
    void SetItemName(std::string value) { itemName = std::move(value); }

private:
    std::string itemName; ///< Unique. Inventories search by it, and the HUD shows it.
};

} // namespace TarnwickFPSRuntime::WeaponModules
