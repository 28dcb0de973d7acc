#pragma once

#include "weapons/items/InventoryItem.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// An item that is shown in the player's hands. Every weapon is one.
class EquippableItem : public InventoryItem {
public:
    static void Describe(engine::TypeBuilder<EquippableItem>& type);

    engine::Ref<engine::SceneObject> GetFirstPersonObject() const { return firstPersonObject; }
    void SetFirstPersonObject(engine::Ref<engine::SceneObject> value) { firstPersonObject = value; }
    engine::Vec3 GetFirstPersonPosition() const { return firstPersonPosition; }
    void SetFirstPersonPosition(engine::Vec3 value) { firstPersonPosition = value; }
    engine::Vec3 GetFirstPersonRotation() const { return firstPersonRotation; }
    void SetFirstPersonRotation(engine::Vec3 value) { firstPersonRotation = value; }
    float GetSelectTime() const { return selectTime; }
    void SetSelectTime(float value) { selectTime = value; }
    float GetHideTime() const { return hideTime; }
    void SetHideTime(float value) { hideTime = value; }

private:
    engine::Ref<engine::SceneObject> firstPersonObject; ///< A template: the model with its weapon components.
    engine::Vec3 firstPersonPosition;                   ///< Under the inventory's container.
    engine::Vec3 firstPersonRotation;                   ///< Euler angles.
    float selectTime = 0.0f;                            ///< Seconds from showing it until it counts as equipped.
    float hideTime = 0.0f;                              ///< Seconds that putting it away takes.
};

} // namespace TarnwickFPSRuntime::WeaponModules
