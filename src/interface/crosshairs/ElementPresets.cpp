/*
 * Turns a spread into positions or sizes of canvas elements. `DrawElements` first switches the
 * elements by the player's state and then, if they are visible, passes the spread to the shape's
 * `OnElementsUI`. Each shape records its layout in `Initialize` and computes from that record, so
 * `Initialize` must run before the first draw.
 */
#include "interface/crosshairs/ElementPresets.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair {

void CrosshairPreset::DrawElements(float spread) {
    const bool visible = !IsHidden();
    SetVisibility(visible);
    if (visible) {
        OnElementsUI(spread);
    }
}

void GunCrosshairPreset::Describe(TypeBuilder<GunCrosshairPreset>& type) {
    type.Base<CrosshairPreset>()
        .Field("upElement", &GunCrosshairPreset::upElement)
        .Field("downElement", &GunCrosshairPreset::downElement)
        .Field("leftElement", &GunCrosshairPreset::leftElement)
        .Field("rightElement", &GunCrosshairPreset::rightElement);
}

void GunCrosshairPreset::Initialize(Controller player) {
    CrosshairPreset::Initialize(player);
    // The order of `Arms` fixes the indices that `OnElementsUI` reads: 0 up, 1 down, 2 left, 3
    // right.
    for (std::size_t i = 0; const Ref<UiRect>& arm : Arms()) {
        originalPositions[i++] = arm->AnchoredPosition();
    }
}

void GunCrosshairPreset::SetVisibility(bool visible) {
    for (const Ref<UiRect>& arm : Arms()) {
        arm->GetObject().SetActive(visible);
    }
}

// Works from the recorded positions, not the current ones, so the spread does not add up over
// frames. With a spread of 5, an upper arm recorded at y 10 stands at 15.
void GunCrosshairPreset::OnElementsUI(float spread) {
    upElement->SetAnchoredPosition(originalPositions[0] + Vec2(0.0f, spread));
    downElement->SetAnchoredPosition(originalPositions[1] - Vec2(0.0f, spread));
    leftElement->SetAnchoredPosition(originalPositions[2] - Vec2(spread, 0.0f));
    rightElement->SetAnchoredPosition(originalPositions[3] + Vec2(spread, 0.0f));
}

void ShotgunCrosshairPreset::Describe(TypeBuilder<ShotgunCrosshairPreset>& type) {
    type.Base<CrosshairPreset>().Field("element", &ShotgunCrosshairPreset::element);
}

void ShotgunCrosshairPreset::Initialize(Controller player) {
    CrosshairPreset::Initialize(player);
    originalSizeDelta = element->Size();
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair
