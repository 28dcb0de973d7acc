/*
 * Runs the panels around a level: the menu with its unlocks, the completion panel with its needle,
 * the revive countdown and the loading overlay. The panels set themselves up when they are
 * enabled, and the needle and the countdown then refresh on every update. The needle's result
 * leaves through `GameManager::Multiply`, which is shared state. The overlay is started by two hub
 * events and hidden by a delayed call.
 */
#include "game/panels/Panels.h"

#include "engine/animation/Animator.h"
#include "engine/animation/tweens/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float UnlockDelay = 0.1f;
constexpr float ReviveCountdown = 5.0f;

struct Sector {
    float from;
    float to;
    int multiplier;
};

// Angles in degrees, each sector starting where the one before it ends. They must not overlap: the
// loop in `Multiplier::OnUpdate` does not stop at a match, so the later sector would win.
constexpr std::array<Sector, 7> Dial{{
    {0, 30, 2},
    {30, 70, 3},
    {70, 90, 4},
    {90, 130, 5},
    {130, 150, 4},
    {150, 170, 3},
    {170, 190, 2},
}};

} // namespace

void MainPanel::Describe(TypeBuilder<MainPanel>& type) {
    type.Field("minLevelToUnlock", &MainPanel::minLevelToUnlock)
        .Field("objectsToUnlock", &MainPanel::objectsToUnlock)
        .Method("UnlockObjects", &MainPanel::UnlockObjects);
}

void MainPanel::OnEnable() {
    if (GameManager::CurrentLevel < minLevelToUnlock) {
        ShowUnlockables(false);
    } else {
        // The call is made by the name registered in `Describe`, so the two strings must agree.
        // `OnDisable` cancels it if the panel closes within the delay. With the default minimum of
        // 2, level 1 hides the objects at once and level 2 shows them after 0.1 seconds.
        CallLater("UnlockObjects", UnlockDelay);
    }
}

void MainPanel::ShowUnlockables(bool shown) {
    for (const Ref<SceneObject>& object : objectsToUnlock) {
        object->SetActive(shown);
    }
}

void LevelCompletePanels::Describe(TypeBuilder<LevelCompletePanels>& type) {
    type.Field("oldPanel", &LevelCompletePanels::oldPanel)
        .Field("newPanel", &LevelCompletePanels::newPanel)
        .Field("Arrow", &LevelCompletePanels::Arrow)
        .Field("noThanks", &LevelCompletePanels::noThanks);
}

void LevelCompletePanels::OnEnable() {
    const bool withNeedle = GameManager::IsPastIntro();
    oldPanel->SetActive(!withNeedle);
    newPanel->SetActive(withNeedle);
    Arrow->SetActive(withNeedle);
    noThanks->SetActive(withNeedle);
    if (!withNeedle) {
        return;
    }
    if (const Ref<TweenPlayer> swing = Arrow->GetComponent<TweenPlayer>()) {
        swing->Play();
    }
    Tweens::Scale(noThanks->GetTransform(), Vec3(1.0f), 0.01f);
}

void Multiplier::Describe(TypeBuilder<Multiplier>& type) {
    type.Field("CashText", &Multiplier::CashText);
}

void Multiplier::OnUpdate() {
    x = GetTransform().EulerAngles().z;
    for (const Sector& sector : Dial) {
        // At 100 degrees only the sector from 90 to 130 matches, so the multiplier is 5 and 12
        // kills show as 60 times `CashPerKill`. A needle slightly below zero reads as nearly 360
        // and matches nothing.
        if (sector.from < x && x < sector.to) {
            const int kills = GameManager::GManager()->NumberOfZombiesKilled;
            GameManager::Multiply.Set(sector.multiplier);
            CashText->SetText(fmt::format("{}K", kills * GameManager::CashPerKill * sector.multiplier));
        }
    }
}

void ReviveTimer::Describe(TypeBuilder<ReviveTimer>& type) {
    type.Field("Heart", &ReviveTimer::Heart)
        .Field("ReviveBtn", &ReviveTimer::ReviveBtn)
        .Field("NoThanksBtn", &ReviveTimer::NoThanksBtn)
        .Field("RetryBtn", &ReviveTimer::RetryBtn);
}

void ReviveTimer::OnEnable() {
    currentLerpTime = 0.0f;
    // Shown at once, so that the heart and buttons do not keep the state of the previous countdown
    // until the first update.
    ShowTimeLeft();
}

void ReviveTimer::OnUpdate() {
    currentLerpTime += Time::UnscaledDelta();
    ShowTimeLeft();
    Log::Info("Revive countdown: fill {} after {} s", Heart->FillAmount(), currentLerpTime);
}

void ReviveTimer::ShowTimeLeft() {
    // After 2 seconds the ratio is 0.4 and the heart is 0.6 full. From 5 seconds on the value is
    // no longer above zero, which swaps the revive and refusal buttons for the retry button.
    const float left = Lerp(1.0f, 0.0f, currentLerpTime / ReviveCountdown);
    Heart->SetFillAmount(left);
    ReviveBtn->SetActive(left > 0.0f);
    NoThanksBtn->SetActive(left > 0.0f);
    RetryBtn->SetActive(left <= 0.0f);
}

void InGameLoading::Describe(TypeBuilder<InGameLoading>& type) {
    type.Field("animator", &InGameLoading::animator)
        .Field("image", &InGameLoading::image)
        .Method("In", &InGameLoading::In)
        .Method("Out", &InGameLoading::Out)
        .Method("DisableMe", &InGameLoading::DisableMe);
}

void InGameLoading::OnEnable() {
    Listen(&GameplayEvents::OnInGameLoadingIn, &InGameLoading::In);
    Listen(&GameplayEvents::OnInGameLoadingOut, &InGameLoading::Out);
}

void InGameLoading::Play(int id) {
    if (!image) {
        image = GetComponentInChildren<Image>();
    }
    // Has to be set before `Show`, which hands it to the animator.
    _currentId = id;
    Show(true);
    CallLater("DisableMe", GameManager::GManager()->GameSettings().DisableInGameLoadingAfter());
}

// Hiding switches off only the image. The animator receives the same id again, not a reset to 0.
void InGameLoading::Show(bool shown) {
    image->SetEnabled(shown);
    animator->SetInt(AnimationId, _currentId);
}

} // namespace Gravelhorn::Scripts
