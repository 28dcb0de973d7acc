#pragma once

#include "core/scenes/SceneLoading.h"
#include "interface/buttons/TarnwickButton.h"
#include "interface/transitions/Transition.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Leads to another scene, directly or by way of a loading scene. Deactivating it drops a load that is under way.
class SceneLoadButton final : public TarnwickButton, public CoreModules::SceneManagement::ILoadingProgress {
public:
    /// What the loading scene is to load.
    static constexpr auto& TargetScene = CoreModules::SceneManagement::PendingScene::TargetScene;

    static void Describe(engine::TypeBuilder<SceneLoadButton>& type);

    float GetLoadingProgress() const override { return loadingProgress; }

    const std::string& GetTargetScene() const { return targetScene; }
    void SetTargetScene(std::string value) { targetScene = std::move(value); }
    const std::string& GetLoadingScene() const { return loadingScene; }
    void SetLoadingScene(std::string value) { loadingScene = std::move(value); }
    engine::Ref<Animation::Transition> GetFadeTransition() const { return fadeTransition; }
    void SetFadeTransition(engine::Ref<Animation::Transition> value) { fadeTransition = value; }

private:
    void OnDisable() override;
    void OnBeforeClick() override;

    engine::Routine Load();
    bool IsFadeRunning() const;
    void Abandon();

    std::string targetScene;
    std::string loadingScene;                          ///< Empty loads the target directly.
    float timeMultiplier = 1.0f;                       ///< The most that the progress rises in a real second.
    engine::Ref<Animation::Transition> fadeTransition; ///< Optional. Every press fades it in, and the switch waits.

    float loadingProgress = 0.0f;
    CoreModules::CoroutineObject<> loadCoroutine{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
