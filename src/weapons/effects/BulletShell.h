#pragma once

#include "characters/pooling/PoolObject.h"
#include "core/values/CallbackEvent.h"

namespace engine {
class RigidBody;
}

namespace TarnwickFPSRuntime::WeaponModules {

/// A pooled spent case, which falls through the player. It does not return by itself: give it an `AutoPush`.
class BulletShell : public SystemModules::PoolObject {
public:
    static void Describe(engine::TypeBuilder<BulletShell>& type);

    /// Gives it `direction` times `force`, both as an impulse and as a spin.
    virtual void Throw(engine::Vec3 direction, float force);

    engine::Ref<engine::RigidBody> GetRigidbody() const { return rigidbody; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::RigidBody> rigidbody;
};

/// Ejects a shell whenever a chosen event of another component is raised, usually the weapon's shot.
class WeaponBulletShellEffect final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WeaponBulletShellEffect>& type);

    void ThrowShell();

    engine::Ref<BulletShell> GetBulletShell() const { return bulletShell; }
    void SetBulletShell(engine::Ref<BulletShell> value) { bulletShell = value; }
    float GetThrowForce() const { return throwForce; }
    void SetThrowForce(float value) { throwForce = value; }

private:
    void OnCreate() override;

    CoreModules::CallbackEvent<> shellThrowEvent;
    engine::Ref<BulletShell> bulletShell; ///< A template.
    engine::Vec3 throwPoint;              ///< Where a shell appears, in local space.
    engine::Vec3 throwDirection;          ///< The point that it flies towards, in local space.
    float throwForce = 1.5f;              ///< Newton seconds.
};

} // namespace TarnwickFPSRuntime::WeaponModules
