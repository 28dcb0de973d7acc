/*
 * Joins the weapon's ray callback to the pool of tracers. For a reported hit it takes a tracer at
 * the muzzle and stretches it to the point that was struck; the tracer then fades and returns by
 * itself.
 */
#include "weapons/effects/RayTrailHandler.h"

#include "characters/pooling/PoolManager.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace TarnwickFPSRuntime::Addons::Mobile::WeaponModules {

void RayTrailHandler::Describe(TypeBuilder<RayTrailHandler>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Addons/Mobile/Weapon Modules/Ray Trail/Ray Trail Handler"))
        .Field("trail", &RayTrailHandler::trail);
}

void RayTrailHandler::OnCreate() {
    poolManager = SystemModules::PoolManager::GetRuntimeInstance();
    rayShootingSystem = GetComponent<WeaponRayShootingSystem>();
    rayShootingSystem->OnFireRayCallback.Add(this, &RayTrailHandler::FireAction);
}

void RayTrailHandler::FireAction(const Hit& hit) {
    const Transform& muzzle = *rayShootingSystem->GetShootPoint();
    if (const auto tracer =
            poolManager->CreateOrPop<RayTrail>(trail, muzzle.Position(), LookRotation(muzzle.Forward()))) {
        // Both arguments are points in world space. This overload uses the tracer's own duration
        // and curve, so the template decides how it fades.
        tracer->Visualize(muzzle.Position(), hit.point);
    }
}

} // namespace TarnwickFPSRuntime::Addons::Mobile::WeaponModules
