#pragma once

#include "core/values/CustomEvent.h"
#include "core/values/CustomValue.h"
#include "weapons/items/BaseItem.h"

#include <variant>

namespace engine {
class Texture;
}
namespace TarnwickFPSRuntime::SystemModules {
class PoolObject;
}

namespace TarnwickFPSRuntime::WeaponModules {

/// Something that an inventory can hold, use and toss.
class InventoryItem : public BaseItem {
public:
    using ValueType = CoreModules::CustomValue::ValueType;
    /// A custom datum on its way in or out. The first alternative is no value.
    using Datum = std::variant<std::monostate, int, float, std::string, bool, engine::Vec2, engine::Vec3, engine::Quat,
                               engine::Ref<engine::Object>>;

    static void Describe(engine::TypeBuilder<InventoryItem>& type);

    /// Whether the two belong in the same group.
    bool CompareType(const InventoryItem& other) const { return itemType == other.itemType; }
    /// Binds `functions` to the components on `component`'s object. The binding is weak, and the latest one holds.
    void InitializeEventFunctions(engine::Ref<engine::Component> component);
    /// Calls those that could be bound, in order.
    void InvokeEventFunctions() const;

    // Numbers, flags and texts convert into each other, rounding halves to even; the other kinds must match.
    /// False, with nothing changed, if the key is taken or the value does not convert.
    bool AddCustomData(std::string key, ValueType type, const Datum& value);
    /// Keeps the entry's type. False, with nothing changed, if the key is missing or the value does not convert.
    bool TrySetCustomData(std::string_view key, const Datum& value);
    /// False, with `value` emptied, unless the entry exists and is of exactly that type.
    bool TryGetCustomData(std::string_view key, ValueType type, Datum& value) const;
    bool RemoveCustomData(std::string_view key) { return customDatas.Remove(key); }
    bool ContainsCustomData(std::string_view key) const { return customDatas.ContainsKey(key); }

    const std::string& GetItemType() const { return itemType; }
    void SetItemType(std::string value) { itemType = std::move(value); }
    engine::Ref<SystemModules::PoolObject> GetDropObject() const { return dropObject; }
    void SetDropObject(engine::Ref<SystemModules::PoolObject> value) { dropObject = value; }
    engine::Vec3 GetDropRotation() const { return dropRotation; }
    void SetDropRotation(engine::Vec3 value) { dropRotation = value; }
    float GetDropForwardMultiplier() const { return dropForwardMultiplier; }
    void SetDropForwardMultiplier(float value) { dropForwardMultiplier = value; }
    float GetDropForce() const { return dropForce; }
    void SetDropForce(float value) { dropForce = value; }
    float GetDropTorque() const { return dropTorque; }
    void SetDropTorque(float value) { dropTorque = value; }
    bool Reusable() const { return reusable; }
    void Reusable(bool value) { reusable = value; }
    engine::Ref<engine::Texture> GetItemImage() const { return itemImage; }
    void SetItemImage(engine::Ref<engine::Texture> value) { itemImage = value; }
    const std::vector<CoreModules::CustomEvent>& GetEventFunction() const { return functions; }
    void SetEventFunction(std::vector<CoreModules::CustomEvent> value) { functions = std::move(value); }

private:
    std::string itemType;                              ///< The id of the group that it goes into.
    engine::Ref<SystemModules::PoolObject> dropObject; ///< What a toss leaves in the world; may be none.
    engine::Vec3 dropRotation;                         ///< Euler angles, in the world.
    float dropForwardMultiplier = 0.0f;                ///< Metres ahead of the inventory's container.
    float dropForce = 0.0f;                            ///< An impulse along the container's forward axis.
    float dropTorque = 0.0f;                           ///< An angular impulse about it.
    bool reusable = false;                             ///< Otherwise its first use takes it out of the inventory.
    engine::Ref<engine::Texture> itemImage;
    CoreModules::CustomDatas customDatas;
    std::vector<CoreModules::CustomEvent> functions; ///< Called at each use.
};

} // namespace TarnwickFPSRuntime::WeaponModules
