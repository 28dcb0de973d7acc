/*
 * A click fades the transition in and starts `Load`, which follows a held load frame by frame,
 * waits for the fade and then activates the scene. If a loading scene is named, that one is loaded
 * and the target is left in the shared `TargetScene`.
 */
#include "interface/buttons/SceneLoadButton.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements {

void SceneLoadButton::Describe(TypeBuilder<SceneLoadButton>& type) {
    type.Base<TarnwickButton>()
        .Field("targetScene", &SceneLoadButton::targetScene)
        .Field("loadingScene", &SceneLoadButton::loadingScene)
        .Field("timeMultiplier", &SceneLoadButton::timeMultiplier)
        .Field("fadeTransition", &SceneLoadButton::fadeTransition);
}

void SceneLoadButton::OnDisable() {
    TarnwickButton::OnDisable();
    // Disabling only the component leaves the load running; the object itself must be inactive.
    if (!GetObject().IsActiveInHierarchy() && loadCoroutine.Stop()) {
        Abandon();
    }
}

void SceneLoadButton::OnBeforeClick() {
    if (fadeTransition) {
        fadeTransition->FadeIn();
    }
    // A button that was already disabled hears nothing of the deactivation that halts its load.
    const bool halted = !loadCoroutine.GetCoroutine().IsRunning();
    loadCoroutine.Start(&SceneLoadButton::Load, /*force*/ halted);
}

Routine SceneLoadButton::Load() {
    CoreModules::SceneManagement::HeldSceneLoad load(loadingScene.empty() ? targetScene : loadingScene);
    if (!loadingScene.empty()) {
        TargetScene = targetScene;
    }
    for (loadingProgress = 0.0f; loadingProgress < 1.0f;) {
        if (load.HasFailed()) {
            Abandon();
            co_return;
        }
        // With a multiplier of 0.5, reaching 1 takes at least two seconds.
        loadingProgress = load.Follow(loadingProgress, timeMultiplier);
        co_yield NextFrame{};
    }
    while (IsFadeRunning()) {
        co_yield NextFrame{};
    }
    loadingProgress = 0.0f;
    load.Activate();
}

bool SceneLoadButton::IsFadeRunning() const {
    // An inactive transition counts as finished, so it cannot hold up the switch.
    return fadeTransition && fadeTransition->GetObject().IsActiveInHierarchy() && fadeTransition->IsFading();
}

void SceneLoadButton::Abandon() {
    loadingProgress = 0.0f;
    // `TargetScene` is shared, so it is cleared only if this button's load uses it.
    if (!loadingScene.empty()) {
        TargetScene->clear();
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements
