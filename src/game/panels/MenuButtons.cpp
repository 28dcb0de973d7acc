/*
 * Translates clicks on the panels' buttons into calls on the game manager and its hub. The
 * handlers are registered by name and mostly forward at once, keeping no state. Going on to the
 * next level and retrying a lost one also reset the grenades.
 */
#include "game/panels/MenuButtons.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void PlayButton::Describe(TypeBuilder<PlayButton>& type) {
    type.Method("PlayButtonClicked", &PlayButton::PlayButtonClicked);
}

void PlayButton::PlayButtonClicked() {
    GameManager::Hub().PlayButtonClicked();
    GameManager::Hub().DisableMainMenu();
}

void HomeButton::Describe(TypeBuilder<HomeButton>& type) {
    type.Method("HomeButtonPressed", &HomeButton::HomeButtonPressed);
}

void HomeButton::HomeButtonPressed() {
    GameManager::Hub().HomeButtonPressed();
}

void RearmingButton::OnDisable() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->SetInteractable(true);
    }
}

void Next::Describe(TypeBuilder<Next>& type) {
    type.Field("CashText", &Next::CashText).Method("NextLevelButtonPressed", &Next::NextLevelButtonPressed);
}

void Next::OnEnable() {
    // The kills are read once, as the button is enabled, so a later change shows only at the next
    // enabling. With 7 kills the text is 7 times `CashPerKill`, followed by "K".
    if (CashText) {
        CashText->SetText(
            fmt::format("{}K", GameManager::GManager()->NumberOfZombiesKilled * GameManager::CashPerKill));
    }
}

void Next::NextLevelButtonPressed() {
    GameManager::Hub().NextLevelButtonPressed();
    GameManager::GManager()->GrenadeReset();
}

void Restart::Describe(TypeBuilder<Restart>& type) {
    type.Method("RestartGame", &Restart::RestartGame)
        .Method("RetryGame", &Restart::RetryGame)
        .Method("RestartScene", &Restart::RestartScene);
}

void Restart::RestartGame() {
    GameManager::Hub().RestartButtonClicked();
}

void Restart::RetryGame() {
    // Normal speed comes back before the hub is told, so that whatever the retry sets off starts
    // with time running.
    Time::SetScale(1.0f);
    GameManager::Hub().RetryButtonClicked();
    GameManager::GManager()->GrenadeReset();
}

void Restart::RestartScene() {
    // This is the manager's method, not the `RestartGame` of this class, which goes through the
    // hub.
    GameManager::GManager()->RestartGame();
}

void TriggerButton::Describe(TypeBuilder<TriggerButton>& type) {
    type.Field("eventToInvoke", &TriggerButton::eventToInvoke).Method("Action", &TriggerButton::Action);
}

} // namespace Gravelhorn::Scripts
