#pragma once

#include "characters/rig/remote/BodyLocomotion.h"
#include "weapons/inventory/InventorySystem.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Animates the player's third-person body: how the player moves, and whether something is in the hands.
class RemoteBodyAnimator final : public BodyLocomotion {
public:
    static void Describe(engine::TypeBuilder<RemoteBodyAnimator>& type);

private:
    void OnUpdate() override;

    engine::Ref<WeaponModules::InventorySystem> inventorySystem; ///< Must be set.
    CoreModules::AnimatorParameter isEquippedParameter = "IsEquipped";
};

} // namespace TarnwickFPSRuntime::SystemModules
