/*
 * Registers the components and data types of the shooting side with the engine, grouped by family:
 * shooting systems and trigger, bullets, recoil, effects, motion and sights. It holds no state and
 * is one function to call during setup, before data that names these types is loaded.
 */
#include "weapons/shooting/ShootingTypes.h"

#include "weapons/bullets/BulletItem.h"
#include "weapons/bullets/PhysicsBullet.h"
#include "weapons/effects/AudioEvent.h"
#include "weapons/effects/BulletShell.h"
#include "weapons/effects/RayTrailHandler.h"
#include "weapons/motion/BreathingEffect.h"
#include "weapons/motion/LookEffects.h"
#include "weapons/motion/OverrideWeaponTransformation.h"
#include "weapons/motion/WeaponEffectsSystem.h"
#include "weapons/motion/WeaponRenderProcessing.h"
#include "weapons/recoil/RecoilConfig.h"
#include "weapons/recoil/RecoilPattern.h"
#include "weapons/shooting/AttackTrigger.h"
#include "weapons/shooting/WeaponPhysicsShootingSystem.h"
#include "weapons/shooting/WeaponRayShootingSystem.h"
#include "weapons/sights/HolographicSight.h"
#include "weapons/sights/ScopeUtility.h"
#include "weapons/sights/SniperSight.h"

using engine::RegisterTypes;

namespace TarnwickFPSRuntime::WeaponModules {

void RegisterShootingTypes() {
    using namespace EffectSystem;
    // The lists take the types themselves, so a new entry also needs its header included above.
    // The shotgun variants are types of their own and are listed beside the systems they extend.
    RegisterTypes<WeaponRayShootingSystem, WeaponRayShotgunShootingSystem, WeaponPhysicsShootingSystem,
                  WeaponPhysicsShotgunShootingSystem, AttackTrigger>();
    // ShotgunBulletItem belongs with the shotgun systems, which use it to scatter their pellets.
    RegisterTypes<BulletItem, ShotgunBulletItem, PhysicsBullet>();
    RegisterTypes<RecoilSystem::RecoilConfig, RecoilMapping>();
    RegisterTypes<RayTrail, Addons::Mobile::WeaponModules::RayTrailHandler, BulletShell, WeaponBulletShellEffect,
                  AudioEvent>();
    RegisterTypes<WeaponEffectSystem, BreathingEffect, SwayEffect, RealisticPerspectiveEffect, WeaponEffectsSystem,
                  WeaponSwayEffect, OverrideWeaponTransformation, SystemModules::WeaponRenderProcessing>();
    RegisterTypes<ScopeUtility, SniperSight, HolographicSight>();
}

} // namespace TarnwickFPSRuntime::WeaponModules
