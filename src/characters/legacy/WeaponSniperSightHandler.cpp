/*
 * Fades a scope picture's material between black and white as the camera control starts and stops
 * zooming. The zoom events and `OnEnable` go through `Ease`, which starts the fade coroutine;
 * `OnDisable` ends it. Everything hangs on `cameraControl`, which stays empty if `OnCreate` misses
 * a part.
 */
#include "characters/legacy/WeaponSniperSightHandler.h"

#include "characters/controllers/Transitions.h"
#include "characters/legacy/FPCharacterController.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {
void WeaponSniperSightHandler::Describe(TypeBuilder<WeaponSniperSightHandler>& type) {
    DescribeAs(type);
}

void WeaponSniperSightHandler::OnCreate() {
    const auto controller = GetComponentInParent<ControllerModules::FPCharacterController>();
    renderTextureMaterial = SharedMaterialOf(renderTextureObj);
    // Setting `cameraControl` only here lets the other methods test it alone: once it is set,
    // `renderTextureMaterial` was found too.
    if (controller && renderTextureMaterial && SharedMaterialOf(sightTextureObj)) {
        cameraControl = controller->GetCameraControl();
    }
    if (cameraControl) {
        cameraControl->OnStartZoomCallback.Add(this, [this] { Ease(true); });
        cameraControl->OnStopZoomCallback.Add(this, [this] { Ease(false); });
    }
}

void WeaponSniperSightHandler::OnEnable() {
    if (cameraControl && cameraControl->IsZooming()) {
        Ease(true);
    }
}

void WeaponSniperSightHandler::OnDisable() {
    if (cameraControl) {
        // A stopped fade does not reach its own closing `SightEnabled(false)`, so the sight is
        // switched off here.
        SightEnabled(false);
        sigthEaseInOutCoroutine.Stop();
    }
}

Routine WeaponSniperSightHandler::SightEaseInOut(bool isZooming) {
    if (isZooming) {
        SightEnabled(true);
    }
    const float duration = isZooming ? durationUp : durationDown;
    for (float time = 0.0f; time < 1.0f;) {
        time = AdvanceTransition(time, duration);
        // Blends compound, since each starts from the last colour: from black, two frames with a
        // curve value of 0.5 reach 0.5 and then 0.75 of white.
        const float share = duration > 0.0f ? (isZooming ? upCurve : downCurve).Evaluate(time) : 1.0f;
        Color& color = renderTextureMaterial->color;
        color = Lerp(color, isZooming ? Color::White : Color::Black, share);
        co_yield NextFrame{};
    }
    if (!isZooming) {
        SightEnabled(false);
    }
}

void WeaponSniperSightHandler::Ease(bool isZooming) {
    sigthEaseInOutCoroutine.Start(&WeaponSniperSightHandler::SightEaseInOut, isZooming, true);
}

} // namespace TarnwickFPSRuntime::SystemModules
