/*
 * Throwing has two stages. The attack input merely starts a cycle, and the grenade leaves when
 * `Throw` is called during it, which is also when the ammo is spent. Both ways in, attack and
 * quick use, ask for ammo before they begin.
 */
#include "weapons/grenades/GrenadeThrowSystem.h"

#include "characters/pooling/PoolManager.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/input/InputReceiver.h"
#include "weapons/grenades/PhysicsGrenade.h"
#include "weapons/reloading/AmmoSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace TarnwickFPSRuntime::SystemModules;

namespace TarnwickFPSRuntime::WeaponModules {

void GrenadeThrowSystem::Describe(TypeBuilder<GrenadeThrowSystem>& type) {
    type.Base<QuickUseWeapon>()
        .Requires<AmmoSystem>()
        .Field("inputCallback", &GrenadeThrowSystem::inputCallback)
        .Field("throwPoint", &GrenadeThrowSystem::throwPoint)
        .With(NotNullAttribute())
        .Field("throwDirection", &GrenadeThrowSystem::throwDirection)
        .With(NotNullAttribute())
        .Field("force", &GrenadeThrowSystem::force)
        .With(MinValueAttribute(0.0f))
        .Field("grenade", &GrenadeThrowSystem::grenade)
        .With(NotNullAttribute())
        .Method("Throw", &GrenadeThrowSystem::Throw)
        .Event("OnThrowStarted", &GrenadeThrowSystem::OnThrowStarted)
        .Event("OnAnimationTimeStartedCallback", &GrenadeThrowSystem::OnAnimationTimeStartedCallback)
        .Event("OnThrowCallback", &GrenadeThrowSystem::OnThrowCallback);
}

void GrenadeThrowSystem::OnCreate() {
    QuickUseWeapon::OnCreate();
    ammoSystem = GetComponent<AmmoSystem>();
}

// Adds the same handler for the start and for the press and release, so it must tell them apart by
// phase. `OnDisable` has to mirror these calls, or a disabled weapon would go on hearing the
// input.
void GrenadeThrowSystem::OnEnable() {
    if (const InputReceiver::Action action = InputReceiver::AttackAction()) {
        action->OnStarted.Add(this, &GrenadeThrowSystem::OnThrowAction);
        action->AddPressAndRelease(this, &GrenadeThrowSystem::OnThrowAction);
    }
}

void GrenadeThrowSystem::OnDisable() {
    QuickUseWeapon::OnDisable();
    if (const InputReceiver::Action action = InputReceiver::AttackAction()) {
        action->OnStarted.Remove(this, &GrenadeThrowSystem::OnThrowAction);
        action->RemovePressAndRelease(this, &GrenadeThrowSystem::OnThrowAction);
    }
}

bool GrenadeThrowSystem::CanQuickUse() const {
    return ammoSystem->GetAmmoCount() > 0;
}

void GrenadeThrowSystem::OnThrowAction(const InputContext& input) {
    if (IsQuickUseUnderWay() || ammoSystem->GetAmmoCount() <= 0) {
        return;
    }
    // With `Released`, going down raises `OnThrowStarted`, the performed phase is passed over, and
    // letting go starts the cycle. With `Pressed`, the performed phase starts it and letting go
    // does nothing.
    const InputPhase edge = inputCallback == InputCallback::Pressed ? InputPhase::Performed : InputPhase::Canceled;
    if (input.phase == InputPhase::Started) {
        OnThrowStarted.Raise();
    } else if (input.phase == edge) {
        StartCycle();
    }
}

void GrenadeThrowSystem::Throw() {
    if (!ammoSystem->RemoveAmmo(1)) {
        return;
    }
    const Ref<PhysicsGrenade> thrown = PoolManager::GetRuntimeInstance()->CreateOrPop<PhysicsGrenade>(
        grenade, throwPoint->Position(), throwPoint->Rotation());
    if (!thrown) {
        return;
    }
    // The fuse burns from the moment of release, whether or not there is a body to push.
    thrown->PullPin();
    if (const Ref<RigidBody> body = thrown->GetRigidbody()) {
        // The speed gained is the force divided by the mass: 10 newton seconds on half a kilogram
        // give 20 metres per second.
        body->AddForce(throwDirection->Forward() * force, ForceMode::Impulse);
    }
    // Raised last, so listeners receive a grenade that is already lit and pushed.
    OnThrowCallback.Raise(thrown);
}

} // namespace TarnwickFPSRuntime::WeaponModules
