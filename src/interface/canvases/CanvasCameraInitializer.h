#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Gives the canvas of its own object the camera with a tag, as soon as there is one, unless it has a camera already.
class CanvasCameraInitializer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CanvasCameraInitializer>& type);

private:
    void OnStart() override { StartRoutine(Search()); }
    engine::Routine Search();

    std::string cameraTag;
    float searchRate = 0.5f; ///< Seconds between searches.
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
