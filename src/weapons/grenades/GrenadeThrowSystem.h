#pragma once

#include "weapons/inventory/QuickUseWeapon.h"

namespace engine {
struct InputContext;
}

namespace TarnwickFPSRuntime::WeaponModules {

class AmmoSystem;
class PhysicsGrenade;

/// Turns the attack input, or the quick-use input, into a throw cycle of `animationTime`. The throw's animation calls
/// `Throw` when the hand lets go. Input needs a count above 0 in the object's `AmmoSystem`, even an unlimited one.
class GrenadeThrowSystem final : public QuickUseWeapon {
public:
    /// Which edge of the attack input starts the cycle.
    enum class InputCallback { Pressed, Released };
    friend engine::EnumNames NamesOf(InputCallback) { return "Pressed Released"; }

    static void Describe(engine::TypeBuilder<GrenadeThrowSystem>& type);

    GrenadeThrowSystem() : QuickUseWeapon(0.0f) {}

    /// The attack input has gone down, even during a cycle, or a quick throw begins.
    engine::Event<> OnThrowStarted;
    /// A cycle begins.
    engine::Event<> OnAnimationTimeStartedCallback;
    engine::Event<engine::Ref<PhysicsGrenade>> OnThrowCallback;

    /// Spends a grenade, lights it and throws it. Does nothing if there is none.
    void Throw();

    engine::Ref<engine::Transform> GetThrowDirection() const { return throwDirection; }
    void SetThrowDirection(engine::Ref<engine::Transform> value) { throwDirection = value; }
    float GetForce() const { return force; }
    void SetForce(float value) { force = value; }
    engine::Ref<PhysicsGrenade> GetGrenade() const { return grenade; }
    void SetGrenade(engine::Ref<PhysicsGrenade> value) { grenade = value; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanQuickUse() const override;
    void OnQuickUseStarted() override { OnThrowStarted.Raise(); }
    void OnCycleStarted() override { OnAnimationTimeStartedCallback.Raise(); }

    void OnThrowAction(const engine::InputContext& input);

    InputCallback inputCallback = InputCallback::Pressed;
    engine::Ref<engine::Transform> throwPoint;     ///< Where the grenade appears. Must be set.
    engine::Ref<engine::Transform> throwDirection; ///< It flies along this forward axis. Must be set.
    float force = 0.0f;                            ///< Newton seconds.
    engine::Ref<PhysicsGrenade> grenade;           ///< A template. Must be set.

    engine::Ref<AmmoSystem> ammoSystem;
};

} // namespace TarnwickFPSRuntime::WeaponModules
