/*
 * Handles steps of the tutorials by switching scene objects directly and raising events on the
 * game's hub for the rest.
 */
#include "game/tutorials/TutorialSteps.h"

#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void SwipeToPlay::Describe(TypeBuilder<SwipeToPlay>& type) {
    type.Field("GrenadeBtn", &SwipeToPlay::GrenadeBtn);
}

void SwipeToPlay::OnEnable() {
    GrenadeBtn->SetActive(false);
}

void SwipeToPlay::OnDisable() {
    const Ref<GameManager> game = GameManager::IfRunning();
    // Either reference may be gone by the time the hint is disabled, so both are tested before
    // use. During the intro levels the button stays hidden.
    if (game && GrenadeBtn && GameManager::IsPastIntro()) {
        game->GrenadeReset();
        GrenadeBtn->SetActive(true);
    }
}

void WeaponUpgradeTutorial::Describe(TypeBuilder<WeaponUpgradeTutorial>& type) {
    type.Field("levelTutorial", &WeaponUpgradeTutorial::levelTutorial)
        .Field("mainMenuPanel", &WeaponUpgradeTutorial::mainMenuPanel)
        .Method("UpgradeButtonPressed", &WeaponUpgradeTutorial::UpgradeButtonPressed);
}

void WeaponUpgradeTutorial::UpgradeButtonPressed() {
    levelTutorial->SetActive(false);
    mainMenuPanel->SetActive(false);
    // The raiser has no guard of its own, so without this test a press during play would announce
    // the start again.
    if (!GameManager::GManager()->GameplayStarted) {
        GameManager::Hub().GameplayStarted();
    }
}

void BossTutorial::Describe(TypeBuilder<BossTutorial>& type) {
    type.Method("DisableBossTutorial", &BossTutorial::DisableBossTutorial);
}

void BossTutorial::DisableBossTutorial() {
    // Unpausing is raised before the request to close the tutorial.
    GameManager::Hub().UnPauseGame();
    GameManager::Hub().DisableBossTutorial();
}

} // namespace Gravelhorn::Scripts
