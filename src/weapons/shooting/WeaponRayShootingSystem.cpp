/*
 * Resolves a shot at once with a physics cast instead of a flying projectile. The base class
 * decides when to fire and hands over the muzzle position and an aim that already carries recoil;
 * the hit then drives decal, damage, push and event, in that order. The shotgun variant runs that
 * whole path once per pellet, so one round taken from the magazine can strike several times.
 */
#include "weapons/shooting/WeaponRayShootingSystem.h"

#include "characters/surfaces/Decal.h"
#include "engine/physics/Physics.h"
#include "engine/types/MenuAttributes.h"
#include "weapons/bullets/BulletItem.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void WeaponRayShootingSystem::Describe(TypeBuilder<WeaponRayShootingSystem>& type) {
    using Self = WeaponRayShootingSystem;
    type.Base<WeaponShootingSystem>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Shooting/Raycast Shooting System"))
        .Field("bulletItem", &Self::bulletItem)
        .Field("fireRange", &Self::fireRange)
        .Field("cullingLayer", &Self::cullingLayer)
        .Field("onFireRayEvent", &Self::onFireRayEvent)
        .Field("onDamageEvent", &Self::onDamageEvent)
        .Field("onKillEvent", &Self::onKillEvent)
        .Event("OnFireRayCallback", &Self::OnFireRayCallback)
        .Event("OnDamageCallback", &Self::OnDamageCallback)
        .Event("OnKillCallback", &Self::OnKillCallback);
}

void WeaponRayShootingSystem::OnCreate() {
    WeaponShootingSystem::OnCreate();
    Mirror(OnFireRayCallback, onFireRayEvent);
    Mirror(OnDamageCallback, onDamageEvent);
    Mirror(OnKillCallback, onKillEvent);
}

void WeaponRayShootingSystem::MakeShoot(Vec3 origin, Vec3 aim) {
    // In crosshair mode the aim was found from the camera, but this cast starts at the muzzle, so
    // an obstacle between the muzzle and the aimed point takes the hit. The range counts from the
    // muzzle too.
    const Hit hit = Physics::CastRay({origin, aim}, fireRange, cullingLayer, Triggers::Ignore);
    if (!hit) {
        return;
    }
    SystemModules::Decal::Spawn(bulletItem->GetDecalMapping(), hit);
    SendDamage(hit);
    AddImpulseForce(*hit.transform, aim);
    OnFireRayCallback.Raise(hit);
}

void WeaponRayShootingSystem::SendDamage(const Hit& hit) {
    KilledInstanceIDs->Strike(*hit.transform, bulletItem->GetDamageDropsoff(hit.distance),
                              {GetTransform().Root(), hit.point, hit.normal}, OnDamageCallback, OnKillCallback);
}

void WeaponRayShootingSystem::AddImpulseForce(Transform& other, Vec3 aim) const {
    if (const Ref<RigidBody> body = other.GetComponent<RigidBody>()) {
        // With an aim of unit length the push is exactly the bullet's impact impulse, whatever the
        // distance.
        body->AddForce(aim * bulletItem->GetImpactImpulse(), ForceMode::Impulse);
    }
}

void WeaponRayShotgunShootingSystem::Describe(TypeBuilder<WeaponRayShotgunShootingSystem>& type) {
    type.Base<WeaponRayShootingSystem>().With(
        ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Shooting/Raycast Shotgun Shooting System"));
}

void WeaponRayShotgunShootingSystem::OnCreate() {
    WeaponRayShootingSystem::OnCreate();
    shotgunBulletItem = ShotgunBulletItem::For(*this, GetBulletItem());
}

void WeaponRayShotgunShootingSystem::MakeShoot(Vec3 origin, Vec3 aim) {
    // Recoil has been applied once, before the scatter. Each pellet then does its own cast, damage
    // and push: three pellets in one body strike it three times and raise the ray event three
    // times.
    ShotgunBulletItem::Scatter(shotgunBulletItem, aim,
                               [&](Vec3 pellet) { WeaponRayShootingSystem::MakeShoot(origin, pellet); });
}

} // namespace TarnwickFPSRuntime::WeaponModules
