#pragma once

#include "core/contracts/IFade.h"
#include "core/routines/CoroutineObject.h"
#include "core/scenes/SceneLoading.h"

namespace TarnwickFPSRuntime::CoreModules::SceneManagement {

/// The heart of a loading scene: loads `PendingScene::TargetScene` behind a smoothed progress, then switches to it.
class TargetSceneLoader : public engine::Component, public ILoadingProgress {
public:
    static void Describe(engine::TypeBuilder<TargetSceneLoader>& type);

    float GetLoadingProgress() const override { return loadingProgress; }

    engine::Ref<IFade> GetTransition() const { return transition; }
    void SetTransition(engine::Ref<IFade> value) { transition = value; }
    float GetTimeMultiplier() const { return timeMultiplier; }
    void SetTimeMultiplier(float value) { timeMultiplier = value; }

private:
    void OnCreate() override;
    engine::Routine Load();

    engine::Ref<IFade> transition; ///< Faded in before the switch, if there is one.
    float timeMultiplier = 0.25f;  ///< The most that the progress rises in a real second.
    float loadingProgress = 0.0f;
    CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::CoreModules::SceneManagement
