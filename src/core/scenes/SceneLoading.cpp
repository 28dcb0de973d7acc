/*
 * Wraps a background scene load that is held back until `Activate` and cancelled on destruction if
 * that never came.
 */
#include "core/scenes/SceneLoading.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules::SceneManagement {

HeldSceneLoad::HeldSceneLoad(std::string_view scene) : operation(Scenes::LoadInBackground(scene)) {
    if (operation) {
        operation->AllowActivation(false);
    }
}

HeldSceneLoad::~HeldSceneLoad() {
    if (operation && !operation->IsActivationAllowed()) {
        operation->Cancel();
    }
}

float HeldSceneLoad::Follow(float shown, float rate) const {
    // A held load goes no further than `HeldProgress`, so dividing by it makes that point count as
    // 1.
    const float actual = operation ? operation->Progress() / SceneOperation::HeldProgress : 0.0f;
    return MoveTowards(shown, actual, rate * Time::UnscaledDelta());
}

void HeldSceneLoad::Activate() {
    if (operation) {
        operation->AllowActivation(true);
    }
}

} // namespace TarnwickFPSRuntime::CoreModules::SceneManagement
