/*
 * Paints the base shape and the hit and kill markers in each late update, through one shared
 * painter. A hit or kill sets the stored spread at once, and the marker steps then close it at the
 * configured speed and paint it until it has closed.
 */
#include "interface/crosshairs/PaintedCrosshair.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair {

void Crosshair::Describe(TypeBuilder<Crosshair>& type) {
    type.Base<CrosshairOf>()
        .Field("hitSpread", &Crosshair::hitSpread)
        .Field("killSpread", &Crosshair::killSpread)
        .Method("ShowHitEffect", &Crosshair::ShowHitEffect)
        .Method("ShowKillEffect", &Crosshair::ShowKillEffect);
}

void Crosshair::ShowHitEffect() {
    storedHitSpread = hitSpread.value;
}

void Crosshair::ShowKillEffect() {
    HideHitMarker();
    storedKillSpread = killSpread.value;
}

void Crosshair::OnLateUpdate() {
    // The painter keeps its rotation between calls and each preset adds its own, so without this
    // reset the angles of earlier frames would pile up.
    Service<CrosshairPainter>().BeginPass();
    RunSteps();
}

void Crosshair::OnBasePresetGUI() {
    if (crosshairPreset) {
        crosshairPreset->DrawElementsLayout(GetSpreadValue());
    }
}

void Crosshair::OnHitPresetGUI() {
    if (hitPreset && CloseHitMarker(hitSpread.speed)) {
        hitPreset->DrawElementsLayout(storedHitSpread);
    }
}

void Crosshair::OnKillPresetGUI() {
    if (killPreset && CloseKillMarker(killSpread.speed)) {
        killPreset->DrawElementsLayout(storedKillSpread);
    }
}

} // namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair
