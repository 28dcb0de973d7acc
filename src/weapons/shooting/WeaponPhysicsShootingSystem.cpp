/*
 * Fires pooled projectiles and passes on what happens to them as events of the weapon. MakeShoot
 * takes a bullet from the pool, gives it an owner and a speed, and OnFireBullet then subscribes to
 * it for one flight. The subscriptions end with the hit report, or with the return to the pool if
 * no hit is pending. The shotgun variant sends its pellets through the same path.
 */
#include "weapons/shooting/WeaponPhysicsShootingSystem.h"

#include "characters/pooling/PoolManager.h"
#include "core/utilities/PhysicsCollisionMatrix.h"
#include "engine/types/MenuAttributes.h"
#include "weapons/bullets/BulletItem.h"
#include "weapons/bullets/PhysicsBullet.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::WeaponModules {
namespace {

/// The layer that projectiles fly on; what it collides with is what the aim ray meets.
constexpr std::string_view ProjectileLayer = "Physics Shell";

} // namespace

void WeaponPhysicsShootingSystem::Describe(TypeBuilder<WeaponPhysicsShootingSystem>& type) {
    using Self = WeaponPhysicsShootingSystem;
    type.Base<WeaponShootingSystem>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Shooting/Physics Shooting System"))
        .Field("bullet", &Self::bullet)
        .Field("bulletSpeedMultiplier", &Self::bulletSpeedMultiplier)
        .Field("onFireBulletEvent", &Self::onFireBulletEvent)
        .Field("onHitEvent", &Self::onHitEvent)
        .Field("onDamageEvent", &Self::onDamageEvent)
        .Field("onKillEvent", &Self::onKillEvent)
        .Event("OnFireBulletCallback", &Self::OnFireBulletCallback)
        .Event("OnHitCallback", &Self::OnHitCallback)
        .Event("OnDamageCallback", &Self::OnDamageCallback)
        .Event("OnKillCallback", &Self::OnKillCallback);
}

void WeaponPhysicsShootingSystem::OnCreate() {
    WeaponShootingSystem::OnCreate();
    poolManager = SystemModules::PoolManager::GetRuntimeInstance();
    const std::optional<int> shellLayer = Layers::Find(ProjectileLayer);
    // Without the layer there is no collision mask to aim with, so creation fails here with a
    // clear message and not later at the first shot.
    if (!shellLayer) {
        throw std::out_of_range(fmt::format("A projectile weapon needs a layer named \"{}\".", ProjectileLayer));
    }
    cullingLayer = PhysicsCollisionMatrix::LoadMaskForLayer(*shellLayer);
    Mirror(OnFireBulletCallback, onFireBulletEvent);
    Mirror(OnHitCallback, onHitEvent);
    Mirror(OnDamageCallback, onDamageEvent);
    Mirror(OnKillCallback, onKillEvent);
}

void WeaponPhysicsShootingSystem::MakeShoot(Vec3 origin, Vec3 aim) {
    // If the pool hands out nothing, the shot is dropped without any event.
    if (const auto fired = poolManager->CreateOrPop<PhysicsBullet>(bullet, origin, LookRotation(aim))) {
        fired->SetOwner(GetTransform().Root());
        fired->ApplySpeed(aim, bulletSpeedMultiplier);
        // Comes last, so that listeners of OnFireBulletCallback receive a bullet that already has
        // its owner and speed.
        OnFireBullet(fired);
    }
}

void WeaponPhysicsShootingSystem::OnFireBullet(Ref<PhysicsBullet> fired) {
    BulletPooled(*fired); // A full pool may hand out a bullet that is still flying.
    fired->OnDamageCallback.Add(this, [this](Ref<Transform> target) { OnDamageCallback.Raise(target); });
    fired->OnKillCallback.Add(this, [this](Ref<Transform> target) { OnKillCallback.Raise(target); });
    // A flight ends with a hit, which the bullet reports after its return, or else with the return itself.
    fired->OnHitCallback.Add(this, [this, fired](Ref<Transform> target) {
        // Detaches before raising: a listener that fires again might get this same bullet back,
        // and detaching afterwards would strip the subscriptions of its new flight.
        BulletPooled(*fired);
        OnHitCallback.Raise(target);
    });
    fired->OnBeforePushCallback.Add(this, [this, fired] {
        // A bullet that has hit something returns to the pool before it reports the hit. Detaching
        // now would lose that report, so the hit handler does it instead. A bullet that hit
        // nothing has no later report and is detached here.
        if (!fired->IsHitPending()) {
            BulletPooled(*fired);
        }
    });
    OnFireBulletCallback.Raise(fired);
}

void WeaponPhysicsShootingSystem::BulletPooled(PhysicsBullet& spent) {
    // Bullets are reused, so handlers left behind would add up and report one hit several times.
    // Removing by owner leaves the subscriptions of other listeners in place.
    spent.OnDamageCallback.RemoveAll(this);
    spent.OnKillCallback.RemoveAll(this);
    spent.OnHitCallback.RemoveAll(this);
    spent.OnBeforePushCallback.RemoveAll(this);
}

void WeaponPhysicsShotgunShootingSystem::Describe(TypeBuilder<WeaponPhysicsShotgunShootingSystem>& type) {
    type.Base<WeaponPhysicsShootingSystem>().With(
        ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Shooting/Physics Shotgun Shooting System"));
}

void WeaponPhysicsShotgunShootingSystem::OnCreate() {
    WeaponPhysicsShootingSystem::OnCreate();
    // The spread data comes from the bullet, which may be unset, and a null item is then passed
    // on.
    shotgunBulletItem = ShotgunBulletItem::For(*this, GetBullet() ? GetBullet()->GetBulletItem() : nullptr);
}

void WeaponPhysicsShotgunShootingSystem::MakeShoot(Vec3 origin, Vec3 aim) {
    // The pellets share one origin and differ in direction. Each is a full bullet from the pool,
    // so OnFireBulletCallback is raised per pellet and not per shot. The call names the base class
    // because a plain MakeShoot would come back to this override and never end.
    ShotgunBulletItem::Scatter(shotgunBulletItem, aim,
                               [&](Vec3 pellet) { WeaponPhysicsShootingSystem::MakeShoot(origin, pellet); });
}

} // namespace TarnwickFPSRuntime::WeaponModules
