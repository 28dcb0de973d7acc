/*
 * Ties a fade to the zoom of the player who carries the sight. Creation looks up that player's
 * camera, and enabling and disabling then add and remove the fade's own methods as its zoom
 * callbacks, so the camera drives the fade directly.
 */
#include "weapons/sights/HolographicSight.h"

#include "characters/controllers/PlayerController.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::IFade;
using TarnwickFPSRuntime::SystemModules::ControllerSystems::PlayerController;

namespace TarnwickFPSRuntime::WeaponModules {

void HolographicSight::Describe(TypeBuilder<HolographicSight>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Sight/Holographic Sight"))
        .Field("transition", &HolographicSight::transition);
}

void HolographicSight::OnCreate() {
    // The search for the player climbs from the transition's object, not from this one; if it
    // finds none, playerCamera stays null and no callback is added.
    if (const Ref<PlayerController> controller = transition.As<Component>()->GetComponentInParent<PlayerController>()) {
        playerCamera = controller->GetPlayerCamera();
    }
}

void HolographicSight::OnEnable() {
    if (playerCamera && transition) {
        playerCamera->OnStartZoomCallback.Add(transition.Get(), &IFade::FadeIn);
        playerCamera->OnStopZoomCallback.Add(transition.Get(), &IFade::FadeOut);
    }
}

void HolographicSight::OnDisable() {
    if (playerCamera && transition) {
        playerCamera->OnStartZoomCallback.Remove(transition.Get(), &IFade::FadeIn);
        playerCamera->OnStopZoomCallback.Remove(transition.Get(), &IFade::FadeOut);
        // Once the handlers are gone, the end of a zoom can no longer hide the reticle, so it is
        // faded out here.
        transition->FadeOut();
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
