#include "game/panels/UIManager.h"

#include "engine/rendering/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/advertisements/AdmobManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

template <UIManager::ObjectRef UIManager::* object, bool shown>
void UIManager::Show() {
    Utilities::Show(this->*object, shown);
}

template <Ref<Image> UIManager::* image>
void UIManager::SetIcon(GameplayEvents::Icon icon) {
    if (this->*image) {
        (this->*image)->SetPicture(icon);
    }
}

template <Ref<UiRect> UIManager::* place>
void UIManager::MoveClickingHandTo() {
    clickingHand->GetComponent<UiRect>()->SetAnchoredPosition((this->*place)->AnchoredPosition());
}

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
    type.Method("DisableAllPanels", &Self::DisableAllPanels)
        .Method("EnableClickingHand", &Self::Show<&Self::clickingHand, true>)
        .Method("DisableClickingHand", &Self::Show<&Self::clickingHand, false>)
        .Method("EnableDraggingHand", &Self::Show<&Self::draggingHand, true>)
        .Method("DisableDraggingHand", &Self::Show<&Self::draggingHand, false>)
        .Method("EnableLevelProgress", &Self::Show<&Self::levelProgress, true>)
        .Method("DisableLevelProgress", &Self::Show<&Self::levelProgress, false>)
        .Method("ClickingHandToBattleButton", &Self::MoveClickingHandTo<&Self::battleButtonPos>)
        .Method("ClickingHandToAgentTowerButton", &Self::MoveClickingHandTo<&Self::agentTowerButtonPos>)
        .Method("ClickingHandToDinoTowerButton", &Self::MoveClickingHandTo<&Self::dinoTowerButtonPos>);
}

void UIManager::OnEnable() {
    using Events = GameplayEvents;
    using Self = UIManager;

    Listen(&Events::OnEnableMainMenuPanel, &Self::Show<&Self::mainPanel, true>);
    Listen(&Events::OnDisableMainMenuPanel, &Self::Show<&Self::mainPanel, false>);
    Listen(&Events::OnEnableLevelCompletePanel, &Self::EnableLevelCompletePanel);
    Listen(&Events::OnDisableLevelCompletePanel, &Self::Show<&Self::levelCompletePanel, false>);
    Listen(&Events::OnEnableLevelFailedPanel, &Self::Show<&Self::levelFailedPanel, true>);
    Listen(&Events::OnDisableLevelFailedPanel, &Self::Show<&Self::levelFailedPanel, false>);
    Listen(&Events::OnEnableLoadingPanel, &Self::Show<&Self::loadingPanel, true>);
    Listen(&Events::OnDisableLoadingPanel, &Self::Show<&Self::loadingPanel, false>);
    Listen(&Events::OnEnableTutorial, &Self::Show<&Self::tutorial, true>);
    Listen(&Events::OnDisableTutorial, &Self::Show<&Self::tutorial, false>);
    Listen(&Events::OnEnableBossTutorial, &Self::Show<&Self::bossTutorial, true>);
    Listen(&Events::OnDisableBossTutorial, &Self::Show<&Self::bossTutorial, false>);
    Listen(&Events::OnSetCurrentEnvironmentIcon, &Self::SetIcon<&Self::currentEnvironmentIcon>);
    Listen(&Events::OnSetNextEnvironmentIcon, &Self::SetIcon<&Self::nextEnvironmentIcon>);
    Listen(&Events::OnMakeFloatingCanvasChild, &Self::SetFloatingCanvasAsParent);
}

void UIManager::DisableAllPanels() {
    for (const ObjectRef& panel : {mainPanel, levelCompletePanel, levelFailedPanel, loadingPanel}) {
        Utilities::Show(panel, false);
    }
}

void UIManager::EnableLevelCompletePanel() {
    if (const Ref<AdmobManager> ads = AdmobManager::Instance()) {
        ads->ApplyForRateUs();
    }
    Utilities::Show(levelCompletePanel, true);
}

void UIManager::SetFloatingCanvasAsParent(ObjectRef object) {
    if (floatingCanvas) {
        object->GetTransform().SetParent(floatingCanvas, KeepPose::Local);
    }
}

} // namespace Gravelhorn::Scripts
