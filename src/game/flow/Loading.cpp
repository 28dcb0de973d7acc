/*
 * Fills a loading bar and, if sceneSwitch is set, loads the named scene in the background, holding
 * it back until both the load and the bar are done.
 */
#include "game/flow/Loading.h"

#include "engine/objects/Scenes.h"
#include "engine/ui/Image.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float NearlyFull = 0.99f;
constexpr float LoadDelay = 1.0f;

} // namespace

void Loading::Describe(TypeBuilder<Loading>& type) {
    type.Field("lightImg", &Loading::lightImg)
        .Field("fillingSpeed", &Loading::fillingSpeed)
        .Field("sceneSwitch", &Loading::sceneSwitch)
        .Field("delayBeforeSwitching", &Loading::delayBeforeSwitching)
        .Field("sceneName", &Loading::sceneName)
        .Method("SwitchScene", &Loading::SwitchScene);
}

void Loading::OnEnable() {
    LoadingComplete = false;
    lightImg->SetFillAmount(0.0f);
}

void Loading::OnStart() {
    if (sceneSwitch) {
        CallLater("SwitchScene", LoadDelay);
    }
}

void Loading::OnUpdate() {
    if (*LoadingComplete) {
        return;
    }
    // Each frame covers a share of what is left, so the bar slows down as it nears 1; NearlyFull
    // ends that and snaps it to full. At speed 2 and 0.02 s a frame the share is 0.04: 0, 0.04,
    // 0.0784.
    const float fill = Lerp(lightImg->FillAmount(), 1.0f, fillingSpeed * Time::Delta());
    LoadingComplete = fill >= NearlyFull;
    lightImg->SetFillAmount(*LoadingComplete ? 1.0f : fill);
}

void Loading::SwitchScene() {
    StartRoutine(SwitchWhenReady());
}

Routine Loading::SwitchWhenReady() {
    const std::shared_ptr<SceneOperation> load = Scenes::LoadInBackground(sceneName);
    if (!load) {
        co_return;
    }
    // Held from the start, so a quick load cannot switch scenes before the bar is full.
    load->AllowActivation(false);
    while (load->Progress() < SceneOperation::HeldProgress || !*LoadingComplete) {
        co_yield NextFrame{};
    }
    co_yield NextFrame{};
    co_yield WaitSeconds{delayBeforeSwitching};
    load->AllowActivation(true);
}

} // namespace Gravelhorn::Scripts
