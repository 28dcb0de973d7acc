/*
 * Takes a level's result, pays for it and leads on to the next load. CheckResults splits the flow:
 * a win waits, saves the progress and opens the level-complete panel, while a loss stops time
 * behind the revive panel until ReviveAfterAd or NotRevived starts it again. GameplayIsCompleted
 * holds off further results meanwhile. rewardDue lets only one of the two payments through, and
 * the leaving handle does the same for the wait before the menu comes back.
 */
#include "characters/cameras/FirstPersonCamera.h"
#include "characters/controllers/MovableController.h"
#include "characters/health/ObjectHealth.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "game/advertisements/AdmobManager.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"
#include "game/levels/LevelManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;
using TarnwickFPSRuntime::SystemModules::ObjectHealth;
using TarnwickFPSRuntime::SystemModules::CameraSystems::FirstPersonCamera;
using TarnwickFPSRuntime::SystemModules::ControllerSystems::MovableController;

namespace {

constexpr int WinsPerEnvironment = 5;
constexpr float NextLevelDelay = 2.0f; ///< Seconds; the cash counts up meanwhile.
constexpr float ReviveSetback = 10.0f; ///< Metres.

/// The full setback, or less where it would end inside an obstacle or in the pocket behind its fender. Zombies do
/// not count, since the setback is what takes the player away from them.
float ReviveSetbackFor(const Transform& player) {
    const Ref<CharacterBody> body = player.GetComponent<CharacterBody>();
    const Ref<MovableController> controller = player.GetComponent<MovableController>();
    if (!body || !controller) {
        return ReviveSetback;
    }
    const Ray back{player.TransformPoint(body->Center()), -Axis::Forward};
    // The sphere is the body's radius plus its skin, so the distance leaves room for both. An
    // obstacle that stops it after 4 m gives a setback of 4, and a clear path gives the full 10.
    const Hit wall = Physics::CastSphere(back, body->Radius() + body->SkinWidth(), ReviveSetback,
                                         controller->GetWallCullingLayer(), Triggers::Ignore);
    return wall ? wall.distance : ReviveSetback;
}

const char* AsText(bool value) {
    return value ? "True" : "False";
}

} // namespace

void GameManager::CheckResults(bool win) {
    Log::Info("Here1{}", AsText(win));
    if (GameplayIsCompleted) {
        // A later loss cannot erase a win noted here, since true || false stays true.
        winPending = winPending || win;
        return;
    }
    eventSystem->SetGameplayIsCompleted(true);
    Utilities::Show(grenadeButton, false);
    eventSystem->DisableWeaponUI();

    if (win) {
        if (LogsEnabled()) {
            Log::Info("Level Completed");
        }
        rewardDue = true;
        ending = StartRoutine(LevelCompleteRoutine());
    } else {
        Log::Info("Here2{}", AsText(win));
        Utilities::Show(RevivePanel, true);
        Time::SetScale(0.0f);
    }
}

Routine GameManager::LevelCompleteRoutine() {
    Log::Info("LevelCompleted");
    if (const Ref<GameAnalyticsManager> analytics = GameAnalyticsManager::Instance()) {
        analytics->TrackAnalytics_LevelCompletes();
        analytics->LevelCompleteFirebase();
    }
    eventSystem->PlayConfetti();
    // Chosen before the wait but saved after it, so CurrentLevel names the level just won until
    // SaveWin runs.
    const int nextLevel = ChooseNextLevel();
    eventSystem->PlayLevelCompleteConfetti();

    co_yield Utilities::GetWaitTime(gameSettings->LevelCompleteDelay());

    SaveWin(nextLevel);
    if (LogsEnabled()) {
        Log::Info("{}", CurrentLevel.Get());
    }
    Log::Info("Inter Call");
    eventSystem->EnableLevelCompletePanel();
}

int GameManager::ChooseNextLevel() {
    const int lastLevel = gameSettings->MaxLevelId();
    if (CurrentLevel >= lastLevel) {
        ReachedToMaxLevel.Set(1);
    }
    // With levels up to 50 and a random minimum of 5, a first win at 49 leads to 50, and winning
    // 50 draws from 5 to 50. The flag is saved, so a win at a drawn level 12 draws again instead
    // of going on to 13.
    return CanPlayRandomLevel() ? Random().Range(RandomPlayMinId(), lastLevel + 1) : CurrentLevel + 1;
}

void GameManager::SaveWin(int nextLevel) {
    CurrentLevel.Set(nextLevel);
    CurrentLevelNumber += 1;
    LevelInfoTxt += 1;
    PassedLevels += 1;

    if (PassedLevels % WinsPerEnvironment == 0) {
        PassedLevels.Set(0);
        // NextEnvironmentId is worked out from the EnvironmentId just set, so the order matters.
        // With three environments the pair goes from 1, 2 to 2, 3, then to 3, 1 and back to 1, 2.
        EnvironmentId.Set(NextEnvironmentId);
        NextEnvironmentId.Set(EnvironmentId < gameSettings->MaxEnvironmentId() ? EnvironmentId + 1 : 1);
    }
}

void GameManager::CompleteReward() {
    if (std::exchange(rewardDue, false)) {
        StartRoutine(CompleteRewardCoroutine());
    }
}

void GameManager::CompleteMultipleReward() {
    if (rewardDue) {
        // rewardDue stays set while the offer is open, so the plain reward can still be claimed if
        // no advertisement is watched.
        AdmobManager::OfferReward(AdmobManager::RewardType::MultiplierReward);
    }
}

void GameManager::CompleteMultipleRewardAfterAd() {
    if (std::exchange(rewardDue, false)) {
        StartRoutine(CompleteMultipleRewardCoroutine());
    }
}

Routine GameManager::CompleteRewardCoroutine() {
    co_yield NextFrame{};
    PayForKills(1);
}

Routine GameManager::CompleteMultipleRewardCoroutine() {
    Leave(NextLevelCoroutineRewarded());
    // The needle swings on, so it is read before the wait.
    const int multiplier = Multiply;
    co_yield NextFrame{};
    PayForKills(multiplier);
}

void GameManager::PayForKills(int multiplier) {
    PlayerEvents::PlayDollarFx();
    // 30 kills with a multiplier of 3 pay 30 * 3 * 2 = 180, which reads as 180K.
    AddToStorageCash(NumberOfZombiesKilled * multiplier * CashPerKill);
}

void GameManager::NextLevel() {
    Leave(NextLevelCoroutine());
}

void GameManager::Leave(Routine routine) {
    if (!leaving.IsRunning()) {
        leaving = StartRoutine(std::move(routine));
    }
}

void GameManager::ReturnToMenu() {
    eventSystem->DisableLevelCompletePanel();
    eventSystem->EnableMainMenu();
    LoadGame();
}

Routine GameManager::NextLevelCoroutineRewarded() {
    co_yield Utilities::GetWaitTime(NextLevelDelay);
    ReturnToMenu();
}

Routine GameManager::NextLevelCoroutine() {
    co_yield Utilities::GetWaitTime(NextLevelDelay);
    ReturnToMenu();
    // CurrentLevel is already the next level here: after a win at 4 it is 5, which counts as past
    // the intro, and after a win at 3 it is 4, which does not.
    if (!IsPastIntro()) {
        co_return;
    }
    Log::Info("{} ISrEWARD", IsRewarded.Get());
    if (IsRewarded != 0) {
        IsRewarded.Set(0);
    } else {
        AdmobManager::Interrupt();
    }
}

void GameManager::Revived() {
    AdmobManager::OfferReward(AdmobManager::RewardType::Revive);
}

void GameManager::ReviveAfterAd() {
    Utilities::Show(RevivePanel, false);
    Time::SetScale(1.0f);
    // Cleared before the win is looked at again below, since CheckResults only notes a win while
    // this is set.
    GameplayIsCompleted = false;

    playerTransform->Translate(-Axis::Forward * ReviveSetbackFor(*playerTransform));
    playerTransform->GetComponentInChildren<FirstPersonCamera>()->Restore();
    playerTransform->GetComponent<ObjectHealth>()->SetHealthOnRewarded();
    Utilities::Show(GrenadeBtn, true);
    eventSystem->EnableWeaponUI();

    // The last zombie or the boss may have fallen behind the revive panel, which leaves nothing more to win by.
    if (std::exchange(winPending, false)) {
        eventSystem->GameplayCompleted(true);
    } else {
        LevelCompleteCheck();
    }
}

void GameManager::NotRevived() {
    Utilities::Show(RevivePanel, false);
    Time::SetScale(1.0f);
    PlayerEvents::StopMovement();
    PlayerEvents::DeactivateAutoFire();
    if (LogsEnabled()) {
        Log::Info("Level Failed");
    }
    ending = StartRoutine(LevelFailedRoutine());
}

Routine GameManager::LevelFailedRoutine() {
    co_yield NextFrame{};
    eventSystem->InGameLoadingIn();
    co_yield NextFrame{};

    // No win has moved CurrentLevel on, so this looks at the level just lost: losing 4 brings no
    // interstitial, losing 5 does.
    if (IsPastIntro()) {
        AdmobManager::Interrupt();
    }
    Log::Info("Inter Call");
    eventSystem->EnableLevelFailedPanel();
    Log::Info("LevelFailed");
    if (const Ref<GameAnalyticsManager> analytics = GameAnalyticsManager::Instance()) {
        analytics->TrackAnalytics_LevelFails();
        analytics->LevelFailedFirebase();
    }
}

void GameManager::Retry() {
    eventSystem->DisableLevelFailedPanel();
    eventSystem->EnableMainMenu();
    LoadGame();
}

void GameManager::Home() {
    eventSystem->DisableLevelCompletePanel();
    Retry();
}

void GameManager::RestartLevel() {
    CurrentLevelNumber -= 1;
    RestartGame();
}

void GameManager::RestartGame() {
    // After a win CurrentLevel already names the next level, so the id comes from the level that
    // was loaded.
    CurrentLevel.Set(levelManager->LastLoadedLevelData()->id);
    ReturnToMenu();
}

} // namespace Gravelhorn::Scripts
