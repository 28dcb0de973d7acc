/*
 * Two ways to carry out the single shot that the shooting base class asks for, both aimed at
 * `AimPoint`. The physics shot takes a bullet from the pool, turns it towards the target and
 * launches it, so the hit comes later. The ray shot settles everything within the call: it
 * scatters the end point, casts a line, draws the trail and then applies damage, push and decal to
 * what was hit.
 */
#include "ai/behaviours/Shots.h"

#include "ai/combat/Aiming.h"
#include "ai/combat/Damage.h"
#include "ai/controller/AIController.h"
#include "characters/pooling/PoolManager.h"
#include "characters/surfaces/Decal.h"
#include "core/attributes/ValidatorAttributes.h"
#include "engine/physics/Physics.h"
#include "weapons/bullets/BulletItem.h"
#include "weapons/bullets/PhysicsBullet.h"
#include "weapons/effects/RayTrail.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace TarnwickFPSRuntime::SystemModules;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace TarnwickFPSRuntime::AIModules::Behaviour {

void AIPhysicsShootingBehaviour::Describe(TypeBuilder<AIPhysicsShootingBehaviour>& type) {
    type.Base<AIShootingBehaviour>()
        .With(AIBehaviourMenuAttribute("Physics Shooting", "Shooting/Physics Shooting"))
        .Field("firePoint", &AIPhysicsShootingBehaviour::firePoint)
        .With(NotNullAttribute())
        .Field("bullet", &AIPhysicsShootingBehaviour::bullet)
        .With(NotNullAttribute())
        .Field("impulseAmplifier", &AIPhysicsShootingBehaviour::impulseAmplifier)
        .With(MinValueAttribute(0.0f));
}

void AIPhysicsShootingBehaviour::MakeShoot() {
    if (!firePoint) {
        return;
    }
    const Vec3 muzzle = firePoint->Position();
    // The direction runs from the muzzle to the target, whatever way the fire point itself faces,
    // and no spread is added.
    const Vec3 aim = Normalized(AimPoint() - muzzle);
    // The pool may yield nothing, and then no bullet is launched.
    if (const auto shot =
            PoolManager::GetRuntimeInstance()->CreateOrPop<PhysicsBullet>(bullet, muzzle, LookRotation(aim))) {
        shot->SetOwner(owner->GetTransform());
        shot->ApplySpeed(aim, impulseAmplifier);
    }
}

void AIRayShooingBehaviour::Describe(TypeBuilder<AIRayShooingBehaviour>& type) {
    using Self = AIRayShooingBehaviour;
    type.Base<AIShootingBehaviour>()
        .With(AIBehaviourMenuAttribute("RayCast Shooting", "Shooting/RayCast Shooting"))
        .Field("firePoint", &Self::firePoint)
        .With(NotNullAttribute())
        .Field("bullet", &Self::bullet)
        .With(NotNullAttribute())
        .Field("impulseAmplifier", &Self::impulseAmplifier)
        .With(MinValueAttribute(0.0f))
        .Field("cullingLayer", &Self::cullingLayer)
        .Field("spreadMultiplier", &Self::spreadMultiplier)
        .With(MinValueAttribute(0.0f))
        .Field("lineRendererEffect", &Self::lineRendererEffect);
}

void AIRayShooingBehaviour::MakeShoot() {
    // The bullet is not spawned here. It serves as data for damage, impulse and decal, which
    // `Strike` reads without a check of its own.
    if (!firePoint || !bullet) {
        return;
    }
    const Vec3 end = Combat::ScatterPoint(AimPoint(), spreadMultiplier);
    // The line stops at the scattered point, so nothing behind that is hit, while an obstacle in
    // `cullingLayer` before it takes the shot instead of the target. A miss draws the trail to the
    // full length.
    const Hit hit = Physics::CastLine(firePoint->Position(), end, cullingLayer);
    Trace(hit ? hit.point : end);
    if (hit) {
        Strike(hit);
    }
}

void AIRayShooingBehaviour::Strike(const Hit& hit) const {
    Combat::DealShotDamage(hit, bullet->GetDamage(), owner->GetTransform());
    // Colliders without a rigid body still take the damage and the decal. The two impulses add up:
    // a bullet with 4 and the default amplifier of 1 push with 5 newton seconds.
    if (hit.body) {
        hit.body->AddForce(firePoint->Forward() * (bullet->GetImpactImpulse() + impulseAmplifier), ForceMode::Impulse);
    }
    Decal::Spawn(bullet->GetDecalMapping(), hit);
}

// The heading only orients the pooled object; the two points given to `Visualize` set the line.
void AIRayShooingBehaviour::Trace(Vec3 end) const {
    const Vec3 muzzle = firePoint->Position();
    const Quat heading = LookRotation(firePoint->Forward());
    if (const auto trail =
            PoolManager::GetRuntimeInstance()->CreateOrPop<RayTrail>(lineRendererEffect, muzzle, heading)) {
        trail->Visualize(muzzle, end);
    }
}

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
