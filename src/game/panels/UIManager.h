#pragma once

#include "engine/ui/UiRect.h"
#include "game/flow/HubListener.h"
#include "game/flow/Utilities.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Shows and hides the gameplay scene's panels as the hub asks. A panel or icon that the scene leaves unset is passed
/// over; moving the clicking hand needs the hand and its places set.
class UIManager final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<UIManager>& type);

    engine::Ref<engine::Image> ProgressLevelImage() const { return progressLevelImage; }

    void EnableMainPanel() { Utilities::Show(mainPanel, true); }
    void DisableMainPanel() { Utilities::Show(mainPanel, false); }
    void EnableLevelFailedPanel() { Utilities::Show(levelFailedPanel, true); }
    void DisableLevelFailedPanel() { Utilities::Show(levelFailedPanel, false); }
    void EnableLoadingPanel() { Utilities::Show(loadingPanel, true); }
    void DisableLoadingPanel() { Utilities::Show(loadingPanel, false); }
    void EnableTutorial() { Utilities::Show(tutorial, true); }
    void DisableTutorial() { Utilities::Show(tutorial, false); }
    void EnableBossTutorial() { Utilities::Show(bossTutorial, true); }
    void DisableBossTutorial() { Utilities::Show(bossTutorial, false); }
    void EnableClickingHand() { Utilities::Show(clickingHand, true); }
    void DisableClickingHand() { Utilities::Show(clickingHand, false); }
    void EnableDraggingHand() { Utilities::Show(draggingHand, true); }
    void DisableDraggingHand() { Utilities::Show(draggingHand, false); }
    void EnableLevelProgress() { Utilities::Show(levelProgress, true); }
    void DisableLevelProgress() { Utilities::Show(levelProgress, false); }
    /// May bring the rate-us panel with it.
    void EnableLevelCompletePanel();
    void DisableLevelCompletePanel() { Utilities::Show(levelCompletePanel, false); }
    void DisableAllPanels();

    void SetCurrentEnvironmentIcon(GameplayEvents::Icon icon);
    void SetNextEnvironmentIcon(GameplayEvents::Icon icon);
    void SetFloatingCanvasAsParent(engine::Ref<engine::SceneObject> object);

    void ClickingHandToBattleButton() { MoveClickingHandTo(*battleButtonPos); }
    void ClickingHandToAgentTowerButton() { MoveClickingHandTo(*agentTowerButtonPos); }
    void ClickingHandToDinoTowerButton() { MoveClickingHandTo(*dinoTowerButtonPos); }

private:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    void OnEnable() override;
    void OnStart() override;

    void MoveClickingHandTo(const engine::UiRect& place);

    ObjectRef mainPanel;
    ObjectRef levelCompletePanel;
    ObjectRef levelFailedPanel;
    ObjectRef loadingPanel;
    ObjectRef clickingHand;
    ObjectRef draggingHand;
    engine::Ref<engine::Image> currentEnvironmentIcon;
    engine::Ref<engine::Image> nextEnvironmentIcon;
    engine::Ref<engine::Image> progressLevelImage;
    ObjectRef tutorial;
    ObjectRef bossTutorial;
    ObjectRef levelProgress;
    // Where the clicking hand can be sent.
    engine::Ref<engine::UiRect> agentTowerButtonPos;
    engine::Ref<engine::UiRect> dinoTowerButtonPos;
    engine::Ref<engine::UiRect> battleButtonPos;
    engine::Ref<engine::Transform> floatingCanvas; ///< Takes in health bars, popups and pointers.
    engine::Ref<engine::Text> numberOfKilledZombies;

    engine::Ref<engine::UiRect> _rt; ///< The clicking hand's.
};

} // namespace Gravelhorn::Scripts
