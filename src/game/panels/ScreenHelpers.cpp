/*
 * Fits interface elements to the world and to the screen. One component projects a world point
 * onto the screen at each update and moves its own object there. The other sets the match factor
 * of the canvases it finds, as it is created and whenever `setCanvasScalers` is called.
 */
#include "game/panels/ScreenHelpers.h"

#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void UiToWorldPos::Describe(TypeBuilder<UiToWorldPos>& type) {
    type.Field("placementPosition", &UiToWorldPos::placementPosition)
        .Field("offset", &UiToWorldPos::offset)
        .Field("_mainCamera", &UiToWorldPos::_mainCamera)
        .Method("SetPlacementTransform", &UiToWorldPos::SetPlacementTransform);
}

void UiToWorldPos::SetPlacementTransform(Ref<Transform> target) {
    FindCamera();
    placementPosition = target;
}

void UiToWorldPos::FindCamera() {
    if (!_mainCamera) {
        _mainCamera = Camera::Main();
    }
}

void UiToWorldPos::OnUpdate() {
    // A level's objects are enabled while the player, and so the camera, is not.
    FindCamera();
    if (placementPosition && _mainCamera) {
        // The offset is added before the projection, so in perspective it looks smaller on screen
        // as the target moves away. The projected depth is dropped below.
        const Vec3 point = _mainCamera->WorldToScreen(placementPosition->Position() + offset);
        GetTransform().SetPosition({point.x, point.y, 0.0f});
    }
}

void ScreenResolutionHandler::Describe(TypeBuilder<ScreenResolutionHandler>& type) {
    type.Field("referenceAspectRatio", &ScreenResolutionHandler::referenceAspectRatio)
        .Method("setCanvasScalers", &ScreenResolutionHandler::setCanvasScalers);
}

void ScreenResolutionHandler::OnCreate() {
    instance = this;
    setCanvasScalers();
}

void ScreenResolutionHandler::setCanvasScalers() {
    constexpr float NarrowestTablet = 0.69f;
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        // An aspect of 0.75 gives 1, and 0.5625 gives 0. Canvases created later keep their own
        // value until this runs again.
        canvas->SetMatch(Screen::Aspect() >= NarrowestTablet ? 1.0f : 0.0f);
    }
}

} // namespace Gravelhorn::Scripts
