/*
 * Moves a camera's field of view between its default and its zoomed settings. Button input or
 * direct calls set `isZooming` and raise the events, then `ChangeFieldOfView` starts a coroutine
 * that blends from the present angle to the new one. Zooming in, zooming out and other changes
 * share that one coroutine object, so they replace or block each other instead of running side by
 * side.
 */
#include "characters/cameras/CameraZoom.h"

#include "characters/controllers/Transitions.h"
#include "engine/input/InputAction.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void CameraZoom::ZoomIn() {
    if (!isZooming) {
        OnStartZoomCallback.Raise();
    }
    isZooming = true;
    ChangeFieldOfView(zoomSettings, true);
}

void CameraZoom::ZoomOut() {
    if (isZooming) {
        OnStopZoomCallback.Raise();
    }
    isZooming = false;
    ChangeFieldOfView(defaultFOVSettings, true);
}

void CameraZoom::ChangeFieldOfView(std::optional<FieldOfViewSettings> settings, bool force) {
    // Empty settings leave a running transition alone, even with `force`.
    if (settings) {
        changeFOVCoroutine.Start(this, &CameraZoom::ChangeFOV, std::move(*settings), force);
    }
}

void CameraZoom::HandleZoomInput(const InputContext& input, bool hold) {
    const bool pressed = input.phase == InputPhase::Performed;
    if (pressed && !isZooming) {
        // Without an answer, zooming in is allowed.
        if (ZoomConditionCallback.Ask().value_or(true)) {
            ZoomIn();
        }
    } else if (hold ? !pressed : pressed) {
        // Reached by a release when holding, or by a second press when toggling. A release after a
        // refused press also comes here; it heads for the default without raising the stop event.
        ZoomOut();
    }
}

void CameraZoom::ResetZoom() {
    isZooming = false;
    changeFOVCoroutine.Stop();
    camera->fieldOfView = defaultFOVSettings.CalculateFieldOfView(camera->fieldOfView);
}

Routine CameraZoom::ChangeFOV(FieldOfViewSettings settings) {
    // Both ends are fixed at the start, so an additive -10 from 85 heads for 75 and is not added
    // again each frame.
    const float from = camera->fieldOfView;
    const float to = settings.CalculateFieldOfView(from);
    for (float time = 0.0f; time < 1.0f;) {
        time = AdvanceTransition(time, settings.GetDuration());
        const float progress = settings.EvaluateCurve(time);
        camera->fieldOfView = Lerp(from, to, progress);
        OnFOVProgressCallback.Raise(progress);
        co_yield NextFrame{};
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
