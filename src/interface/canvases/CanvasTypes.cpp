/*
 * Registers the canvas manager, its properties and the camera search with the engine in a single
 * call.
 */
#include "interface/canvases/CanvasTypes.h"

#include "interface/canvases/CanvasCameraInitializer.h"
#include "interface/canvases/CanvasManager.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterCanvasTypes() {
    engine::RegisterTypes<SystemModules::CanvasManager, SystemModules::CanvasProperty,
                          UIElements::HUD::CanvasCameraInitializer>();
}

} // namespace TarnwickFPSRuntime::UIModules
