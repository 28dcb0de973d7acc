/*
 * Spent cases are taken from a pool, set down at the weapon and pushed away. The effect listens
 * for an event from creation on, and when it is raised works out a start point and a direction,
 * asks the pool for a shell and calls its `Throw`. The shell fetches its rigid body when it is
 * created, so it is ready before that call.
 */
#include "weapons/effects/BulletShell.h"

#include "characters/pooling/PoolManager.h"
#include "core/utilities/TNC.h"
#include "engine/physics/Physics.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

namespace {

/// Turns a shell's model across the way that it flies.
constexpr Vec3 ShellAngles{180.0f, 90.0f, 0.0f};

// Shifts x and y by up to half a unit and leaves z alone. The shift is absolute, so a longer
// direction turns less: (0, 0, 1) tilts by up to about 27 degrees on one axis, (0, 0, 2) by about
// 14.
Vec3 RandomizeDirection(Vec3 direction) {
    direction.x += Random().Range(-0.5f, 0.5f);
    direction.y += Random().Range(-0.5f, 0.5f);
    return direction;
}

} // namespace

void BulletShell::Describe(TypeBuilder<BulletShell>& type) {
    type.Base<PoolObject>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Bullet Shell System/Bullet Shell"))
        .Requires<RigidBody>();
}

void BulletShell::OnCreate() {
    PoolObject::OnCreate();
    rigidbody = GetComponent<RigidBody>();
    const Ref<Collider> collider = GetComponent<Collider>();
    const Ref<SceneObject> player = FindObjectWithTag(CoreModules::TNC::Player);
    const Ref<Collider> playerCollider = player ? player->GetComponent<Collider>() : nullptr;
    // Without a tagged player, or a collider on either side, there is no pair to exempt and the
    // shell keeps its normal collisions.
    if (collider && playerCollider) {
        Physics::IgnoreCollision(*collider, *playerCollider);
    }
}

void BulletShell::Throw(Vec3 direction, float force) {
    rigidbody->AddForce(direction * force, ForceMode::Impulse);
    rigidbody->AddTorque(direction * force, ForceMode::Impulse);
}

void WeaponBulletShellEffect::Describe(TypeBuilder<WeaponBulletShellEffect>& type) {
    using Self = WeaponBulletShellEffect;
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Bullet Shell System/Bullet Shell Effect"))
        .Field("shellThrowEvent", &Self::shellThrowEvent)
        .Field("bulletShell", &Self::bulletShell)
        .Field("throwPoint", &Self::throwPoint)
        .Field("throwDirection", &Self::throwDirection)
        .Field("throwForce", &Self::throwForce)
        .Method("ThrowShell", &Self::ThrowShell);
}

void WeaponBulletShellEffect::OnCreate() {
    shellThrowEvent.RegisterCallback(this, &WeaponBulletShellEffect::ThrowShell);
}

void WeaponBulletShellEffect::ThrowShell() {
    const Vec3 start = GetTransform().TransformPoint(throwPoint);
    // Both values are points, so the difference is the way between them with the object's position
    // cancelled out.
    const Vec3 way = GetTransform().TransformPoint(throwDirection) - start;
    // The random tilt goes into the model's rotation alone. The throw below uses the untouched
    // `way`, normalised so that `throwForce` alone sets its strength.
    const Quat rotation = LookRotation(RandomizeDirection(way)) * FromEuler(ShellAngles);
    const auto pool = SystemModules::PoolManager::GetRuntimeInstance();
    if (const auto shell = pool->CreateOrPop<BulletShell>(bulletShell, start, rotation)) {
        shell->Throw(Normalized(way), throwForce);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
