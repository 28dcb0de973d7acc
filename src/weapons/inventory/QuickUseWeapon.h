#pragma once

#include "weapons/inventory/WeaponInventorySystem.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// What the melee attack and the grenade throw share: a timed cycle, and an input of its own that takes the weapon
/// out, runs one cycle and goes back to the previous weapon. That input is heard only once the object exists, so the
/// inventory should make it at creation. A quick use ends early if anything else is equipped or the object is hidden.
class QuickUseWeapon : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<QuickUseWeapon>& type);

protected:
    enum class QuickStage {
        None,
        Requested, ///< The previous weapon is being put away.
        Running,
        Returning ///< This one is being put away.
    };

    explicit QuickUseWeapon(float animationTime) : animationTime(animationTime) {}

    // An override calls these first.
    void OnCreate() override;
    void OnDisable() override;

    virtual bool CanQuickUse() const = 0;
    /// The object has just been shown for a quick use; the cycle follows.
    virtual void OnQuickUseStarted() = 0;
    virtual void OnCycleStarted() {}

    /// Does nothing while a cycle runs.
    void StartCycle() { cycle.Start(&QuickUseWeapon::Cycle); }
    QuickStage GetQuickStage() const { return stage; }
    bool IsQuickUseUnderWay() const { return stage == QuickStage::Requested || stage == QuickStage::Running; }
    float GetAnimationTime() const { return animationTime; }

private:
    engine::Routine Cycle();
    engine::Ref<EquippableItem> WeaponItem() const;
    void OnQuickInput();
    void OnEquipRequested(engine::Ref<EquippableItem> item);
    void OnEquipStarted(engine::Ref<EquippableItem> item);
    void EndIfHidden();
    void Cancel();

    float animationTime;         ///< Seconds that one cycle takes.
    bool inactiveAccess = false; ///< Whether it can be used quickly at all.
    std::string inputActionName; ///< The action that does so.

    engine::Ref<WeaponInventorySystem> inventorySystem;
    QuickStage stage = QuickStage::None;
    CoreModules::CoroutineObject<> cycle{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
