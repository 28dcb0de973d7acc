/*
 * Connects the hub's events to the panels, tutorials and icons of the gameplay scene. Enabling
 * subscribes one handler to each event, and most handlers only switch an object's visibility. The
 * pointing hands and the level progress have no event here; they are driven by direct calls or by
 * registered method names. The one thing looked up at run time is the clicking hand's rectangle,
 * which `OnStart` fetches and every move of the hand relies on.
 */
#include "game/panels/UIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/advertisements/AdmobManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

void SetIcon(Ref<Image> image, GameplayEvents::Icon icon) {
    if (image) {
        image->SetPicture(icon);
    }
}

} // namespace

void UIManager::Describe(TypeBuilder<UIManager>& type) {
    using Self = UIManager;
    type.Field("mainPanel", &Self::mainPanel)
        .Field("levelCompletePanel", &Self::levelCompletePanel)
        .Field("levelFailedPanel", &Self::levelFailedPanel)
        .Field("loadingPanel", &Self::loadingPanel)
        .Field("clickingHand", &Self::clickingHand)
        .Field("draggingHand", &Self::draggingHand)
        .Field("currentEnvironmentIcon", &Self::currentEnvironmentIcon)
        .Field("nextEnvironmentIcon", &Self::nextEnvironmentIcon)
        .Field("progressLevelImage", &Self::progressLevelImage)
        .Field("tutorial", &Self::tutorial)
        .Field("bossTutorial", &Self::bossTutorial)
        .Field("levelProgress", &Self::levelProgress)
        .Field("agentTowerButtonPos", &Self::agentTowerButtonPos)
        .Field("dinoTowerButtonPos", &Self::dinoTowerButtonPos)
        .Field("battleButtonPos", &Self::battleButtonPos)
        .Field("floatingCanvas", &Self::floatingCanvas)
        .Field("numberOfKilledZombies", &Self::numberOfKilledZombies);
    // These are the actions without a subscription in `OnEnable`, so renaming one here affects
    // whatever calls it by name.
    type.Method("DisableAllPanels", &Self::DisableAllPanels)
        .Method("EnableClickingHand", &Self::EnableClickingHand)
        .Method("DisableClickingHand", &Self::DisableClickingHand)
        .Method("EnableDraggingHand", &Self::EnableDraggingHand)
        .Method("DisableDraggingHand", &Self::DisableDraggingHand)
        .Method("EnableLevelProgress", &Self::EnableLevelProgress)
        .Method("DisableLevelProgress", &Self::DisableLevelProgress)
        .Method("ClickingHandToBattleButton", &Self::ClickingHandToBattleButton)
        .Method("ClickingHandToAgentTowerButton", &Self::ClickingHandToAgentTowerButton)
        .Method("ClickingHandToDinoTowerButton", &Self::ClickingHandToDinoTowerButton);
}

void UIManager::OnEnable() {
    using Events = GameplayEvents;
    using Self = UIManager;

    Listen(&Events::OnEnableMainMenuPanel, &Self::EnableMainPanel);
    Listen(&Events::OnDisableMainMenuPanel, &Self::DisableMainPanel);
    Listen(&Events::OnEnableLevelCompletePanel, &Self::EnableLevelCompletePanel);
    Listen(&Events::OnDisableLevelCompletePanel, &Self::DisableLevelCompletePanel);
    Listen(&Events::OnEnableLevelFailedPanel, &Self::EnableLevelFailedPanel);
    Listen(&Events::OnDisableLevelFailedPanel, &Self::DisableLevelFailedPanel);
    Listen(&Events::OnEnableLoadingPanel, &Self::EnableLoadingPanel);
    Listen(&Events::OnDisableLoadingPanel, &Self::DisableLoadingPanel);
    Listen(&Events::OnEnableTutorial, &Self::EnableTutorial);
    Listen(&Events::OnDisableTutorial, &Self::DisableTutorial);
    Listen(&Events::OnEnableBossTutorial, &Self::EnableBossTutorial);
    Listen(&Events::OnDisableBossTutorial, &Self::DisableBossTutorial);
    // Unlike the handlers above, these three take an argument: an icon for the first two, and for
    // the last the object to put under the floating canvas.
    Listen(&Events::OnSetCurrentEnvironmentIcon, &Self::SetCurrentEnvironmentIcon);
    Listen(&Events::OnSetNextEnvironmentIcon, &Self::SetNextEnvironmentIcon);
    Listen(&Events::OnMakeFloatingCanvasChild, &Self::SetFloatingCanvasAsParent);
}

void UIManager::OnStart() {
    if (clickingHand) {
        // Fetched once and kept. Until this has run, or if the hand is unset, `_rt` is empty and
        // `MoveClickingHandTo` must not be called.
        _rt = clickingHand->GetComponent<UiRect>();
    }
}

void UIManager::MoveClickingHandTo(const UiRect& place) {
    // An anchored position is relative to the anchors, so the hand lands on the place only if both
    // have matching anchors and parents. The move does not show the hand; `EnableClickingHand`
    // does that.
    _rt->SetAnchoredPosition(place.AnchoredPosition());
}

void UIManager::SetCurrentEnvironmentIcon(GameplayEvents::Icon icon) {
    SetIcon(currentEnvironmentIcon, icon);
}

void UIManager::SetNextEnvironmentIcon(GameplayEvents::Icon icon) {
    SetIcon(nextEnvironmentIcon, icon);
}

void UIManager::DisableAllPanels() {
    // Covers just these four panels. Tutorials, hands and the level progress keep their state.
    for (const ObjectRef& panel : {mainPanel, levelCompletePanel, levelFailedPanel, loadingPanel}) {
        Utilities::Show(panel, false);
    }
}

void UIManager::EnableLevelCompletePanel() {
    // The advertisement manager may be absent, in which case the panel is shown without the
    // rate-us request.
    if (const Ref<AdmobManager> ads = AdmobManager::Instance()) {
        ads->ApplyForRateUs();
    }
    Utilities::Show(levelCompletePanel, true);
}

void UIManager::SetFloatingCanvasAsParent(ObjectRef object) {
    if (floatingCanvas) {
        // The object keeps its local position, rotation and scale, which now count relative to the
        // canvas, so its place in the world can change. Without a canvas it stays under its old
        // parent.
        object->GetTransform().SetParent(floatingCanvas, KeepPose::Local);
    }
}

} // namespace Gravelhorn::Scripts
