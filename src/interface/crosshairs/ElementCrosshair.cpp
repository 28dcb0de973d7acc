/*
 * Drives a canvas crosshair. Events change the stored spreads of the hit and kill markers, and the
 * steps run on each update hand the base shape and both markers to their presets, which move the
 * elements. The closing helpers supply each marker's spread, and an empty result hides that
 * marker.
 */
#include "interface/crosshairs/ElementCrosshair.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair {

namespace {

// Canvas elements persist between frames, so a marker without a spread must be switched off here,
// or it would stay on screen where it was last drawn.
void DrawMarker(CrosshairPreset& marker, std::optional<float> spread) {
    if (spread) {
        marker.DrawElements(*spread);
    } else {
        marker.SetVisibility(false);
    }
}

} // namespace

void Crosshair::Describe(TypeBuilder<Crosshair>& type) {
    type.Base<CrosshairOf>()
        .Field("hitEvent", &Crosshair::hitEvent)
        .Field("hitHideSpeed", &Crosshair::hitHideSpeed)
        .Field("killEvent", &Crosshair::killEvent)
        .Field("killHideSpeed", &Crosshair::killHideSpeed)
        .Method("ShowHitEffect", &Crosshair::ShowHitEffect)
        .Method("ShowKillEffect", &Crosshair::ShowKillEffect);
}

void Crosshair::OnCreate() {
    CrosshairOf::OnCreate();
    hitEvent.RegisterCallback(this, &Crosshair::ShowHitEffect);
    killEvent.RegisterCallback(this, &Crosshair::ShowKillEffect);
}

void Crosshair::ShowHitEffect(CrosshairSpread target) {
    Approach(storedHitSpread, target);
}

void Crosshair::ShowKillEffect(CrosshairSpread target) {
    HideHitMarker();
    Approach(storedKillSpread, target);
}

// The base shape has no closing step, so here only the preset's own `IsHidden` check can hide it.
void Crosshair::OnBasePresetGUI() {
    if (crosshairPreset) {
        crosshairPreset->DrawElements(GetSpreadValue());
    }
}

void Crosshair::OnHitPresetGUI() {
    if (hitPreset) {
        DrawMarker(*hitPreset, CloseHitMarker(hitHideSpeed));
    }
}

void Crosshair::OnKillPresetGUI() {
    if (killPreset) {
        DrawMarker(*killPreset, CloseKillMarker(killHideSpeed));
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair
