#pragma once

#include "weapons/effects/RayTrail.h"
#include "weapons/shooting/WeaponRayShootingSystem.h"

namespace TarnwickFPSRuntime::Addons::Mobile::WeaponModules {

/// Draws a tracer from the muzzle for every ray that hits, of the hitscan weapon on its object.
class RayTrailHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RayTrailHandler>& type);

private:
    void OnCreate() override;
    void FireAction(const engine::Hit& hit);

    engine::Ref<TarnwickFPSRuntime::WeaponModules::RayTrail> trail; ///< A template.

    engine::Ref<SystemModules::PoolManager> poolManager;
    engine::Ref<TarnwickFPSRuntime::WeaponModules::WeaponRayShootingSystem> rayShootingSystem;
};

} // namespace TarnwickFPSRuntime::Addons::Mobile::WeaponModules
