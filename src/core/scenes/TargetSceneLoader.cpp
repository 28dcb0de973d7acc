/*
 * Loads the pending scene in a routine started on creation, and activates it once the shown
 * progress is full and the optional fade has ended.
 */
#include "core/scenes/TargetSceneLoader.h"

#include "engine/types/MenuAttributes.h"

namespace TarnwickFPSRuntime::CoreModules::SceneManagement {

using namespace engine;

void TargetSceneLoader::Describe(TypeBuilder<TargetSceneLoader>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Core Modules/Scene Management/Target Scene Loader"))
        .Field("transition", &TargetSceneLoader::transition)
        .Field("timeMultiplier", &TargetSceneLoader::timeMultiplier);
}

void TargetSceneLoader::OnCreate() {
    coroutineObject.Start(&TargetSceneLoader::Load);
}

Routine TargetSceneLoader::Load() {
    HeldSceneLoad load(*PendingScene::TargetScene);
    loadingProgress = 0.0f;
    // The shown value has to reach 1, not just the load: at the default rate of 0.25 this takes at
    // least four real seconds, however fast the scene loads.
    while (loadingProgress < 1.0f) {
        if (load.HasFailed()) {
            co_return;
        }
        loadingProgress = load.Follow(loadingProgress, timeMultiplier);
        co_yield NextFrame{};
    }
    if (transition) {
        co_yield transition->WaitForFadeIn();
    }
    // Cleared before the switch, so the next scene finds no target still pending.
    PendingScene::TargetScene->clear();
    loadingProgress = 0.0f;
    load.Activate();
}

} // namespace TarnwickFPSRuntime::CoreModules::SceneManagement
