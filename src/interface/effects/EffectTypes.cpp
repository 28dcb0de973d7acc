/*
 * Registers the effect components with the engine in a single call.
 */
#include "interface/effects/EffectTypes.h"

#include "interface/effects/BlendColor.h"
#include "interface/effects/ElementSwitches.h"
#include "interface/effects/RectEffects.h"
#include "interface/effects/ScaleEffects.h"
#include "interface/effects/UIBillboardEffect.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterEffectTypes() {
    using namespace UIElements;
    // `ScaleEffect` is not listed itself: its fields reach `HighlightScale` and `ScaleShake`
    // through the `Base` call in their `Describe`.
    engine::RegisterTypes<Animation::BlendColor, Animation::HighlightScale, ScaleShake, UIBillboardEffect,
                          ElementToggle, PreferredSizeFitter, HUD::RectTransformPlacer, HUD::RectTransformResizer,
                          HUD::UIElementVisibility>();
}

} // namespace TarnwickFPSRuntime::UIModules
