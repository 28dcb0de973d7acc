#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Image;
class Text;
class UiRect;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Shows and hides the gameplay scene's panels as the hub asks. Whatever the scene leaves unset is passed over.
class UIManager final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<UIManager>& type);

    engine::Ref<engine::Image> ProgressLevelImage() const { return progressLevelImage; }
    void DisableAllPanels();

private:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    void OnEnable() override;

    template <ObjectRef UIManager::* object, bool shown>
    void Show();
    template <engine::Ref<engine::Image> UIManager::* image>
    void SetIcon(GameplayEvents::Icon icon);
    template <engine::Ref<engine::UiRect> UIManager::* place>
    void MoveClickingHandTo();
    void EnableLevelCompletePanel();
    void SetFloatingCanvasAsParent(ObjectRef object);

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
};

} // namespace Gravelhorn::Scripts
