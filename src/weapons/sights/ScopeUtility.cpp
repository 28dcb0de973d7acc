/*
 * Ties a scope's picture to the player's zoom. The camera's callbacks start one coroutine, which
 * switches the sight on, moves the material's colour to white or black over several frames, and
 * switches the sight off after a fade down. Creation has to fetch the camera and the material
 * before any of this can run.
 */
#include "weapons/sights/ScopeUtility.h"

#include "characters/controllers/PlayerController.h"
#include "characters/controllers/Transitions.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void ScopeUtility::Describe(TypeBuilder<ScopeUtility>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Scope/Scope Utility"));
    DescribeAs(type);
    type.Method("ScopeEaseIn", &ScopeUtility::ScopeEaseIn).Method("ScopeEaseOut", &ScopeUtility::ScopeEaseOut);
}

void ScopeUtility::OnCreate() {
    cameraControl = GetComponentInParent<SystemModules::ControllerSystems::PlayerController>()->GetPlayerCamera();
    renderTextureMaterial = SharedMaterialOf(renderTextureObj);
}

void ScopeUtility::OnEnable() {
    cameraControl->OnStartZoomCallback.Add(this, &ScopeUtility::ScopeEaseIn);
    cameraControl->OnStopZoomCallback.Add(this, &ScopeUtility::ScopeEaseOut);
    // A zoom that began while the component was disabled raised its callback unheard, so the fade
    // up is started by hand.
    if (cameraControl->IsZooming()) {
        ScopeEaseIn();
    }
}

void ScopeUtility::OnDisable() {
    if (cameraControl) {
        cameraControl->OnStartZoomCallback.Remove(this, &ScopeUtility::ScopeEaseIn);
        cameraControl->OnStopZoomCallback.Remove(this, &ScopeUtility::ScopeEaseOut);
    }
    // A fade down that is stopped midway never gets to its own SightEnabled(false), so the sight
    // is switched off here.
    SightEnabled(false);
    sigthEaseInOutCoroutine.Stop();
}

Routine ScopeUtility::Fade(bool in) {
    if (in) {
        SightEnabled(true);
    }
    const Curve& curve = in ? upCurve : downCurve;
    const Color target = in ? Color::White : Color::Black;
    float time = 0.0f;
    while (time < 1.0f) {
        time = SystemModules::AdvanceTransition(time, in ? durationUp : durationDown);
        // Each step blends from the colour already reached, so the steps compound: with a linear
        // curve and times of 0.25, 0.5, 0.75 and 1, black passes 0.25, 0.625 and about 0.91 before
        // it is white.
        renderTextureMaterial->color = Lerp(renderTextureMaterial->color, target, curve.Evaluate(time));
        co_yield NextFrame{};
    }
    if (!in) {
        SightEnabled(false);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
