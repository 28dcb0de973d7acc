/*
 * Polls for a tagged object that carries a camera, hands that camera to the canvas and then ends.
 * A canvas that has a camera already ends the search at its first check, before any lookup.
 */
#include "interface/canvases/CanvasCameraInitializer.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

void CanvasCameraInitializer::Describe(TypeBuilder<CanvasCameraInitializer>& type) {
    using Self = CanvasCameraInitializer;
    type.Requires<Canvas>().Field("cameraTag", &Self::cameraTag).Field("searchRate", &Self::searchRate);
}

void CanvasCameraInitializer::OnEnable() {
    if (searchCoroutine.IsProcessing()) {
        searchCoroutine.Start(&CanvasCameraInitializer::Search, /*force*/ true);
    }
}

Routine CanvasCameraInitializer::Search() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    while (!canvas->GetCamera()) {
        const Ref<SceneObject> tagged = FindObjectWithTag(cameraTag);
        if (const Ref<Camera> camera = tagged ? tagged->GetComponent<Camera>() : nullptr) {
            // No wait here: the loop condition now finds the camera and ends the routine.
            canvas->SetCamera(camera);
        } else {
            // Reached both when no object has the tag and when the tagged one has no camera, so
            // either may still turn up later.
            co_yield WaitSeconds{searchRate};
        }
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
