/*
 * Registers the button and loading widgets in a single call.
 */
#include "interface/buttons/ButtonTypes.h"

#include "interface/buttons/ButtonSFX.h"
#include "interface/buttons/LoadingProgress.h"
#include "interface/buttons/QuitButtonHandler.h"
#include "interface/buttons/SceneLoadButton.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterButtonTypes() {
    using namespace UIElements;
    // The template base of the three progress classes is not listed; its `loader` field reaches
    // them through `Describe`.
    engine::RegisterTypes<TarnwickButton, SceneLoadButton, QuitButtonHandler, ButtonSFX, CircleLoadingProgress,
                          SliderLoadingProgress, TextLoadingProgress>();
}

} // namespace TarnwickFPSRuntime::UIModules
