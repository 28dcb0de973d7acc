/*
 * Switches objects on and off: one component decides once, at creation, from the name of the
 * active scene, and the other responds to two events.
 */
#include "interface/effects/ElementSwitches.h"

#include "engine/objects/Scenes.h"

#include <algorithm>

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void ElementToggle::Describe(TypeBuilder<ElementToggle>& type) {
    type.Field("vaildScenes", &ElementToggle::vaildScenes);
}

void ElementToggle::OnCreate() {
    // An empty list matches no scene, so the object is then switched off everywhere.
    GetObject().SetActive(std::ranges::find(vaildScenes, Scenes::ActiveName()) != vaildScenes.end());
}

namespace HUD {

void UIElementVisibility::Describe(TypeBuilder<UIElementVisibility>& type) {
    type.Field("enableCallback", &UIElementVisibility::enableCallback)
        .Field("disableCallback", &UIElementVisibility::disableCallback);
}

// Each callback sets a fixed state and does not flip it, so a repeated event changes nothing.
void UIElementVisibility::OnCreate() {
    enableCallback.RegisterCallback(this, [this] { GetObject().SetActive(true); });
    disableCallback.RegisterCallback(this, [this] { GetObject().SetActive(false); });
}

} // namespace HUD

} // namespace TarnwickFPSRuntime::UIModules::UIElements
