/*
 * Plays a firearm's animations in response to events from the player controller, the camera and
 * the shooting system. OnCreate looks up these sources, OnEnable subscribes to those that were
 * found, and OnDisable unsubscribes through the same list. Shots choose their state by whether the
 * camera is zooming at that moment, and each update also writes the zoom flag to the animator.
 */
#include "weapons/animation/WeaponAnimatorSystem.h"

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/types/MenuAttributes.h"
#include "weapons/shooting/WeaponShootingSystem.h"

using namespace engine;
using TarnwickFPSRuntime::SystemModules::CameraSystems::PlayerCamera;

namespace TarnwickFPSRuntime::WeaponModules {

void WeaponAnimatorSystem::Describe(TypeBuilder<WeaponAnimatorSystem>& type) {
    using Self = WeaponAnimatorSystem;
    type.Base<HandsAnimatorSystem>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Animation/Weapon Animator System"))
        .Field("selectState", &Self::selectState)
        .Field("fireState", &Self::fireState)
        .Field("dryFireState", &Self::dryFireState)
        .Field("fireZoomState", &Self::fireZoomState)
        .Field("dryFireZoomState", &Self::dryFireZoomState)
        .Field("zoomInState", &Self::zoomInState)
        .Field("zoomOutState", &Self::zoomOutState)
        .Field("isZoomingParameter", &Self::isZoomingParameter)
        .Field("hideParameter", &Self::hideParameter)
        .Field("isJumpedParameter", &Self::isJumpedParameter)
        .Field("isLandedParameter", &Self::isLandedParameter)
        .Field("proceduralStates", &Self::proceduralStates);
}

void WeaponAnimatorSystem::OnCreate() {
    HandsAnimatorSystem::OnCreate();
    playerCamera = GetComponentInParent<PlayerCamera>();
    shootingSystem = GetComponent<WeaponShootingSystem>();
}

// One list serves both enabling and disabling, so each handler that is added is also removed; a
// new event belongs here. A source that was not found is left out without affecting the others.
void WeaponAnimatorSystem::ForEachSubscription(auto visit) {
    if (controller) {
        visit(controller->OnBecomeAirCallback, &WeaponAnimatorSystem::OnJumpAction);
        visit(controller->OnGroundedCallback, &WeaponAnimatorSystem::OnLandAction);
    }
    if (playerCamera) {
        visit(playerCamera->OnStartZoomCallback, &WeaponAnimatorSystem::OnZoomStartAction);
        visit(playerCamera->OnStopZoomCallback, &WeaponAnimatorSystem::OnZoomEndAction);
    }
    if (shootingSystem) {
        // The zoom-aware handlers are subscribed instead of OnFireAction and OnDryFireAction;
        // adding those as well would start two cross-fades for one shot.
        visit(shootingSystem->OnShootCallback, &WeaponAnimatorSystem::OnFireWithZoomAction);
        visit(shootingSystem->OnEmptyCallback, &WeaponAnimatorSystem::OnDryFireWithZoomAction);
    }
}

void WeaponAnimatorSystem::OnEnable() {
    ForEachSubscription([this](Event<>& event, auto handler) { event.Add(this, handler); });
}

void WeaponAnimatorSystem::OnDisable() {
    ForEachSubscription([this](Event<>& event, auto handler) { event.Remove(this, handler); });
}

bool WeaponAnimatorSystem::IsZooming() const {
    // Without a camera this is false, so shots use the unzoomed states.
    return playerCamera && playerCamera->IsZooming();
}

void WeaponAnimatorSystem::PlayPushAnimation() {
    animator->SetTrigger(hideParameter);
}

void WeaponAnimatorSystem::UpdateAnimatorParameters() {
    // Writes the movement parameters; without this call they would stop following the player.
    HandsAnimatorSystem::UpdateAnimatorParameters();
    SetZoomingParameter(IsZooming());
}

void WeaponAnimatorSystem::SetZoomingParameter(bool value) {
    animator->SetBool(isZoomingParameter, value);
}

void WeaponAnimatorSystem::OnJumpAction() {
    // A jump while zooming is dropped, not postponed: zooming out later does not bring it back.
    if (!IsZooming()) {
        animator->SetTrigger(isJumpedParameter);
    }
}

void WeaponAnimatorSystem::OnLandAction() {
    if (!IsZooming()) {
        animator->SetTrigger(isLandedParameter);
    }
}

void WeaponAnimatorSystem::OnZoomStartAction() {
    // The camera is used unchecked because this handler is subscribed only when one was found; a
    // direct call needs one too.
    animator->CrossFade(zoomInState, playerCamera->GetZoomFOVSettings().GetDuration(), zoomInState.GetLayer());
}

void WeaponAnimatorSystem::OnZoomEndAction() {
    // Takes the duration of the default view, not of the zoomed one, so the two directions can
    // differ in length.
    animator->CrossFade(zoomOutState, playerCamera->GetDefaultFOVSettings().GetDuration(), zoomOutState.GetLayer());
}

} // namespace TarnwickFPSRuntime::WeaponModules
