/*
 * Holds the state of a run and ties the game's events to what they set off. OnCreate claims the
 * single instance and loads the settings, OnEnable subscribes the handlers, and OnStart asks for
 * the level to be loaded. During a fight it starts the zombie bursts, and LevelCompleteCheck
 * compares the kill count with the level's total to report a win. ResetGameManager clears what one
 * level must not pass on to the next. The delayed pause finds its method by name, so that name
 * must match the one in Describe.
 */
#include "game/flow/GameManager.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/frame/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/services/Links.h"
#include "engine/ui/widgets/Joystick.h"
#include "game/advertisements/AdmobManager.h"
#include "game/bridge/GrenadeButton.h"
#include "game/enemies/ZombieSpawner.h"
#include "game/feedback/ComboHandler.h"
#include "game/flow/Utilities.h"
#include "game/levels/LevelManager.h"
#include "game/tutorials/TutorialSteps.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float PauseDelay = 0.5f;
constexpr float GrenadeReturnDelay = 4.0f;

} // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("eventSystem", &GameManager::eventSystem)
        .Field("hitParticlesPrefab", &GameManager::hitParticlesPrefab)
        .Field("teethParticlesPrefab", &GameManager::teethParticlesPrefab)
        .Field("levelManager", &GameManager::levelManager)
        .Field("playerTransform", &GameManager::playerTransform)
        .Field("_joystick", &GameManager::_joystick)
        .Field("camera", &GameManager::camera)
        .Field("headCam", &GameManager::headCam)
        .Field("floatingHealthPrefab", &GameManager::floatingHealthPrefab)
        .Field("comboHandler", &GameManager::comboHandler)
        .Field("bossTutorial", &GameManager::bossTutorial)
        .Field("grenadeButton", &GameManager::grenadeButton)
        .Field("swipeToPlay", &GameManager::swipeToPlay)
        .Field("level1Tutorial", &GameManager::level1Tutorial)
        .Field("level2Tutorial", &GameManager::level2Tutorial)
        .Field("level3Tutorial", &GameManager::level3Tutorial)
        .Field("level4Tutorial", &GameManager::level4Tutorial)
        .Field("level5Tutorial", &GameManager::level5Tutorial)
        .Field("level3InGameHelp", &GameManager::level3InGameHelp)
        .Field("levelCompleteConfetti", &GameManager::levelCompleteConfetti)
        .Field("RevivePanel", &GameManager::RevivePanel)
        .Field("rateUsPanel", &GameManager::rateUsPanel)
        .Field("GrenadeBtn", &GameManager::GrenadeBtn);
    type.Method("LoadGame", &GameManager::LoadGame)
        .Method("AddToStorageCash", &GameManager::AddToStorageCash)
        .Method("SpawnAllEligibleZombies", &GameManager::SpawnAllEligibleZombies)
        .Method("GrenadeReset", &GameManager::GrenadeReset)
        .Method("EnableGrenade", &GameManager::EnableGrenade)
        .Method("EnableGrenadeBtn", &GameManager::EnableGrenadeBtn)
        .Method("Pause", &GameManager::Pause)
        .Method("PauseTime", &GameManager::PauseTime)
        .Method("ResumeTime", &GameManager::ResumeTime)
        .Method("Restart", &GameManager::Restart)
        .Method("RestartGame", &GameManager::RestartGame)
        .Method("StartMovement", &GameManager::StartMovement)
        .Method("StopMovement", &GameManager::StopMovement)
        .Method("PrivacyPolicy", &GameManager::PrivacyPolicy)
        .Method("DisableBossTutorial", &GameManager::DisableBossTutorial)
        .Method("RAteUsYesBtn", &GameManager::RAteUsYesBtn)
        .Method("CompleteReward", &GameManager::CompleteReward)
        .Method("CompleteMultipleReward", &GameManager::CompleteMultipleReward)
        .Method("Revived", &GameManager::Revived)
        .Method("NotRevived", &GameManager::NotRevived);
}

// For callers that may run during shutdown: it gives null then, as it does before a manager
// exists.
Ref<GameManager> GameManager::IfRunning() {
    return Application::IsQuitting() ? nullptr : GManager();
}

// A plain unit already carries the K, so 999 gives "999K", 12345 gives "12M" and 2500000 gives
// "2.00B"; the remainder of the division is dropped.
std::string GameManager::ConvertNumber(std::int64_t cc) {
    struct Unit {
        std::int64_t size;
        std::string_view suffix;
    };
    // Amounts are cut to whole units, so the decimals of the large ones are always zero.
    constexpr std::array<Unit, 4> Units{
        {{1'000'000'000'000, ".00TT"}, {1'000'000'000, ".00T"}, {1'000'000, ".00B"}, {1'000, "M"}}};

    // The units must run from large to small, as the first that fits is taken.
    for (const Unit& unit : Units) {
        if (cc >= unit.size) {
            return fmt::format("{}{}", cc / unit.size, unit.suffix);
        }
    }
    return cc < 0 ? "No Conversion Found" : fmt::format("{}K", cc);
}

void GameManager::OnCreate() {
    // A second manager must not replace the running one; it skips the setup here, and OnStart
    // destroys it.
    if (GManager()) {
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    gameSettings = Assets::Load<GameSettingsSo>("Common/Game Settings");
    Utilities::SetPlayerTransform(playerTransform);
    GameState::Publish(this);
    if (const Ref<AdmobManager> ads = AdmobManager::Instance()) {
        ads->ShowAdmobAppOpenAd();
    }
}

// The tutorials' enabling and disabling are separate events, so a new tutorial needs a handler for
// each, plus a place in DisableAllTutorials.
void GameManager::OnEnable() {
    using Events = GameplayEvents;
    using Self = GameManager;

    eventSystem->DisableWeaponUI();

    Listen(&Events::OnSetInLevelCash, &Self::SetInLevelCash);
    Listen(&Events::OnResetGameManager, &Self::ResetGameManager);
    Listen(&Events::OnGameplayComplete, &Self::CheckResults);
    Listen(&Events::OnSetGameplayIsCompleted, &Self::SetGameplayIsCompleted);
    Listen(&Events::OnNextLevelButtonPressed, &Self::NextLevel);
    Listen(&Events::OnHomeButtonPressed, &Self::Home);
    Listen(&Events::OnPlayButtonClicked, &Self::PlayGame);
    Listen(&Events::OnRetryButtonClicked, &Self::Retry);
    Listen(&Events::OnRestartButtonClicked, &Self::RestartLevel);
    Listen(&Events::OnPlayLevelCompleteConfetti, &Self::PlayLevelCompleteConfetti);
    Listen(PlayerEvents::OnEnableMoveX, &Self::EnableMoveX);
    Listen(PlayerEvents::OnDisableMoveX, &Self::DisableMoveX);

    Listen(&Events::OnEnableLevel1Tutorial, &Self::EnableLevel1Tutorial);
    Listen(&Events::OnEnableLevel2Tutorial, &Self::EnableLevel2Tutorial);
    Listen(&Events::OnEnableLevel3Tutorial, &Self::EnableLevel3Tutorial);
    Listen(&Events::OnEnableLevel4Tutorial, &Self::EnableLevel4Tutorial);
    Listen(&Events::OnEnableLevel5Tutorial, &Self::EnableLevel5Tutorial);
    Listen(&Events::OnEnableLevel3InGameHelp, &Self::EnableLevel3InGameHelp);
    Listen(&Events::OnEnableSwipeToPlay, &Self::EnableSwipeToPlay);
    Listen(&Events::OnEnableGrenadeButton, &Self::EnableGrenadeButton);

    Listen(&Events::OnDisableLevel1Tutorial, &Self::DisableLevel1Tutorial);
    Listen(&Events::OnDisableLevel2Tutorial, &Self::DisableLevel2Tutorial);
    Listen(&Events::OnDisableLevel3Tutorial, &Self::DisableLevel3Tutorial);
    Listen(&Events::OnDisableLevel4Tutorial, &Self::DisableLevel4Tutorial);
    Listen(&Events::OnDisableLevel5Tutorial, &Self::DisableLevel5Tutorial);
    Listen(&Events::OnDisableLevel3InGameHelp, &Self::DisableLevel3InGameHelp);
    Listen(&Events::OnDisableSwipeToPlay, &Self::DisableSwipeToPlay);
    Listen(&Events::OnDisableGrenadeButton, &Self::DisableGrenadeButton);
    Listen(&Events::OnDisableAllTutorials, &Self::DisableAllTutorials);
}

void GameManager::OnStart() {
    if (GManager() != this) {
        Destroy(GetObject());
        // Without the return the spare manager would go on to load the level a second time.
        return;
    }
    eventSystem->GameManagerInit();
    LoadGame();
}

int GameManager::XpMultiplier() const {
    return comboHandler ? comboHandler->XPMultiplier() : 1;
}

// Empty means that there is no joystick, which a caller can tell apart from one at rest, at 0.
std::optional<float> GameManager::GetJoystickAxis() const {
    return _joystick ? std::optional(_joystick->Horizontal()) : std::nullopt;
}

void GameManager::LoadGame() {
    // Nothing spends below 0, so a saved debt can only come from a damaged file.
    if (StorageCash < 0) {
        StorageCash.Set(0);
    }
    // Testing mode picks the level from the settings and leaves the saved one untouched.
    eventSystem->LoadLevel(gameSettings->IsTestingMode() ? gameSettings->TestingLevelId() : CurrentLevel.Get());
}

void GameManager::ResetGameManager() {
    IsFightingWithBoss = false;
    spawnerRunning = false;
    // Resets the count alone; the label in KillCounter is cleared by an event of its own.
    NumberOfZombiesKilled = 0;

    // Nothing of the last level's end may reach into the next.
    rewardDue = false;
    winPending = false;
    // A routine left waiting would otherwise carry on into the new level.
    ending.Stop();
    leaving.Stop();
}

void GameManager::LevelCompleteCheck() {
    // Passing the total counts as well as meeting it, so a kill too many cannot miss the mark;
    // with a total of 0 the first check wins.
    if (NumberOfZombiesKilled >= levelManager->GetTotalEnemy()) {
        eventSystem->GameplayCompleted(true);
    }
}

void GameManager::AddToStorageCash(int amount) {
    // The event carries no amount, so the new sum has to be stored before it goes out.
    StorageCash += amount;
    eventSystem->UpdateStorageCoinsText();
}

// Works in two passes, one spawner a frame: first it collects the eligible ones, then it starts
// their bursts. With 12 spawners, 3 of them eligible, that takes 15 frames. CanSpawnNext stays
// true if no burst was asked for, and turns false with the first one.
Routine GameManager::SpawnAllEligibleZombiesRoutine() {
    CanSpawnNext = true;

    std::vector<Ref<ZombieSpawner>> eligible;
    // Walks a copy, because the list may change while the routine yields.
    for (const Ref<ZombieSpawner>& spawner : std::vector(availableSpawners)) {
        if (spawner && spawner->IsEligibleForSpawning()) {
            eligible.push_back(spawner);
        }
        co_yield NextFrame{};
    }
    for (const Ref<ZombieSpawner>& spawner : eligible) {
        // A spawner may be gone since it was collected, so it is checked again; its eligibility is
        // not.
        if (spawner) {
            spawner->Spawn(false);
            CanSpawnNext = false;
        }
        co_yield NextFrame{};
    }
}

void GameManager::SpawnAllEligibleZombies() {
    StartRoutine(SpawnAllEligibleZombiesRoutine());
}

void GameManager::GrenadeReset() {
    if (const Ref<GrenadeTimer> timer = GrenadeTimer::Instance()) {
        timer->Restock();
    }
}

void GameManager::EnableGrenadeBtn() {
    StartRoutine(EnableGrenadeLater(false));
}

void GameManager::EnableGrenade() {
    StartRoutine(EnableGrenadeLater(true));
}

// The two public calls differ just in `showImage`, which is passed on to BringBack. The button is
// used after the wait, so it must still exist then.
Routine GameManager::EnableGrenadeLater(bool showImage) {
    co_yield Utilities::GetWaitTime(GrenadeReturnDelay);
    GrenadeButton::BringBack(*GrenadeBtn, showImage);
}

// Time runs on for half a second first, and ResumeTime can still call the pause off within that
// span.
void GameManager::Pause() {
    CallLater("PauseTime", PauseDelay);
}

void GameManager::PauseTime() {
    // Changes the scale alone, whereas TimeController::SetTime moves the physics step as well. A
    // TimeController blend waits while the scale is 0.
    Time::SetScale(0.0f);
}

void GameManager::ResumeTime() {
    // A pause still pending would otherwise stop the clock again after this.
    CancelCalls("PauseTime");
    Time::SetScale(1.0f);
}

void GameManager::Restart() {
    eventSystem->DisableWeaponUI();
    GrenadeReset();
}

void GameManager::StartMovement() {
    PlayerEvents::StartMovement();
}

void GameManager::StopMovement() {
    PlayerEvents::StopMovement();
}

void GameManager::PrivacyPolicy() {
    Links::Open(gameSettings->PrivacyPolicyURL());
}

void GameManager::DisableBossTutorial() {
    bossTutorial->DisableBossTutorial();
}

// Both the link and the object to show come from the ads manager, so without one the button does
// nothing.
void GameManager::RAteUsYesBtn() {
    if (const Ref<AdmobManager> ads = AdmobManager::Instance()) {
        Utilities::Show(ads->streamingObj, true);
        Links::Open(ads->rateUsLink);
    }
}

void GameManager::PlayLevelCompleteConfetti() {
    if (levelCompleteConfetti) {
        levelCompleteConfetti->Play();
    }
}

// Covers the five level tutorials, the level 3 help and the swipe hint. The boss tutorial is not
// among them; DisableBossTutorial handles that one.
void GameManager::DisableAllTutorials() {
    for (const ObjectRef& tutorial : {level1Tutorial, level2Tutorial, level3Tutorial, level4Tutorial, level5Tutorial,
                                      level3InGameHelp, swipeToPlay}) {
        Utilities::Show(tutorial, false);
    }
}

} // namespace Gravelhorn::Scripts
