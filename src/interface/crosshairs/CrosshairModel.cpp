/*
 * Moves the crosshair's spread towards the target of the player's state or of a fire event, and
 * closes the markers towards 0. OnCreate finds the controller and hooks up the event; without a
 * controller, GetSpreadValue returns the spread unmoved.
 */
#include "interface/crosshairs/CrosshairModel.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules {

void CrosshairSpread::Describe(TypeBuilder<CrosshairSpread>& type) {
    type.Field("value", &CrosshairSpread::value).Field("speed", &CrosshairSpread::speed);
}

void CrosshairState::Describe(TypeBuilder<CrosshairState>& type) {
    type.Field("state", &CrosshairState::state).Field("spread", &CrosshairState::spread);
}

void CrosshairPresetBase::Describe(TypeBuilder<CrosshairPresetBase>& type) {
    type.Field("hideState", &CrosshairPresetBase::hideState);
}

void CrosshairModel::Describe(TypeBuilder<CrosshairModel>& type) {
    type.Field("crosshairStates", &CrosshairModel::crosshairStates)
        .Field("fireEvent", &CrosshairModel::fireEvent)
        .Field("hitHideValue", &CrosshairModel::hitHideValue)
        .Field("killHideValue", &CrosshairModel::killHideValue)
        .Method("ApplyCustomSpread", &CrosshairModel::ApplyCustomSpread);
}

void CrosshairModel::OnCreate() {
    controller = GetComponentInParent<SystemModules::ControllerSystems::PlayerController>();
    fireEvent.RegisterCallback(this, &CrosshairModel::ApplyCustomSpread);
}

float CrosshairModel::GetSpreadValue() {
    // The loop does not stop at a match, so a state listed twice moves the spread twice in that
    // frame.
    for (const CrosshairState& entry : crosshairStates) {
        if (controller && controller->CompareState(entry.GetState())) {
            Approach(spread, entry.GetCrosshairSpread());
        }
    }
    return spread;
}

void CrosshairModel::RunSteps() {
    OnBasePresetGUI();
    OnHitPresetGUI();
    OnKillPresetGUI();
}

void CrosshairModel::Approach(float& value, CrosshairSpread target) {
    // From 30 towards 50 at speed 7, a frame of 0.02 s covers 0.14 of the way and gives 32.8.
    value = Lerp(value, target.value, target.speed * Time::Delta());
}

std::optional<float> CrosshairModel::Close(float& stored, float hideValue, float speed) {
    // Tested before the move, so the spread returned last may already lie below the limit; the
    // marker then hides on the next call. With a limit of 0, a stored 0 still shows, while the -1
    // of HideHitMarker does not.
    if (stored < hideValue) {
        return std::nullopt;
    }
    stored = SmoothStep(stored, 0.0f, speed * Time::Delta());
    return stored;
}

} // namespace TarnwickFPSRuntime::UIModules
