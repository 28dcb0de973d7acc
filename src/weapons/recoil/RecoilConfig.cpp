/*
 * Picks the camera and bullet recoil for the player's state. Overrides are tried in list order,
 * and the defaults serve when none matches. The choice refers to the asset's own objects, so a
 * change made through it changes the asset.
 */
#include "weapons/recoil/RecoilConfig.h"

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using TarnwickFPSRuntime::SystemModules::ControllerSystems::PlayerController;

namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem {

void RecoilConfig::RecoilOverride::Describe(TypeBuilder<RecoilOverride>& type) {
    type.Field("state", &RecoilOverride::state)
        .Field("completeMatch", &RecoilOverride::completeMatch)
        .Field("cameraRecoil", &RecoilOverride::cameraRecoil)
        .Field("bulletRecoil", &RecoilOverride::bulletRecoil);
}

void RecoilConfig::Describe(TypeBuilder<RecoilConfig>& type) {
    type.With(AssetMenuAttribute("Tarnwick FPS Engine/Weapon/Recoil Config"))
        .Field("defaultCameraRecoil", &RecoilConfig::defaultCameraRecoil)
        .Field("defaultBulletRecoil", &RecoilConfig::defaultBulletRecoil)
        .Field("recoilOverrides", &RecoilConfig::recoilOverrides);
}

RecoilConfig::Choice RecoilConfig::TryFindOverride(ControllerState state) {
    // Each entry is taken by reference because the result points into it; a copy would leave the
    // result dangling. A broad entry placed early hides later ones that would also match.
    for (RecoilOverride& entry : recoilOverrides) {
        if (entry.Matches(state)) {
            return {entry.GetCameraRecoil(), entry.GetBulletRecoil(), true};
        }
    }
    return {defaultCameraRecoil, defaultBulletRecoil, false};
}

RecoilConfig::Choice RecoilConfig::TryFindOverride(const PlayerController& controller) {
    const Choice choice = TryFindOverride(controller.GetState());
    // The choice is const but its members are references, so this stores the shaker in the asset
    // itself, in the default recoil too if that was chosen.
    choice.cameraRecoil.SetShaker(controller.GetPlayerCamera()->GetShaker());
    return choice;
}

} // namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem
