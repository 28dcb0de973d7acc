#pragma once

#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Gives the canvas of its own object the camera with a tag, as soon as there is one, unless it has a camera already.
class CanvasCameraInitializer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CanvasCameraInitializer>& type);

private:
    void OnStart() override { searchCoroutine.Start(&CanvasCameraInitializer::Search, /*force*/ true); }
    /// A search that a deactivation cut short goes on when the object is back.
    void OnEnable() override;
    engine::Routine Search();

    std::string cameraTag;
    float searchRate = 0.5f; ///< Seconds between searches.

    CoreModules::CoroutineObject<> searchCoroutine{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
