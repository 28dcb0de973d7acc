/*
 * Takes a level from its id to the moment of play. A load is one long routine: it stops the old
 * play, removes the old level, brings in the environment, creates the new level and wakes the
 * player, then fills the level with zombies and lifts the loading panel. The pauses between these
 * steps let the objects touched by one step settle before the next relies on them. The steps talk
 * to the rest of the game through the hub and the static events, and the start event later sets
 * the waiting level in motion.
 */
#include "game/levels/LevelManager.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/widgets/Joystick.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/economy/Upgrades.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/RagdollHandler.h"
#include "game/enemies/ZombieSpawner.h"
#include "game/feedback/TextEffectsHandler.h"
#include "game/feedback/TimeController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Loading.h"
#include "game/flow/Utilities.h"
#include "game/props/ParticleDisableHandler.h"

#include <algorithm>

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float StepPause = 0.1f;    ///< Seconds between the steps of a load, in which the scene settles.
constexpr float PlayerPause = 0.04f; ///< Seconds for the player to wake up.
constexpr int FirstGunXpCost = 1500;
constexpr int LaterGunXpCost = 3000;

void ShowTutorial(const GameplayEvents& hub) {
    // All hints go first, so that one from an earlier level can't stay beside the new one. Level 5
    // has its own hint while its saved mark is 0; after that it gets the swipe prompt, as level 4
    // does.
    hub.DisableAllTutorials();
    const int level = GameManager::CurrentLevel;
    if (level == 1) {
        hub.EnableLevel1Tutorial();
    } else if (level == 2) {
        hub.EnableLevel2Tutorial();
    } else if (level == 3) {
        hub.EnableLevel3Tutorial();
    } else if (level == 5 && GameManager::Level5Tutorial == 0) {
        hub.EnableLevel5Tutorial();
    } else {
        hub.EnableSwipeToPlay();
    }
}

void EnableJoystick(const GameManager& game, bool enabled) {
    if (game.JoyStick()) {
        game.JoyStick()->SetEnabled(enabled);
    }
}

void StopPlay(GameManager& game, const GameplayEvents& hub) {
    PlayerEvents::DestroySpawners();
    hub.ResetInLevelCash();
    hub.ResetGameManager();
    EnemyEvents::ResetKilledText();
    PlayerEvents::DisableLookTowardsBoss();
    hub.SetGameplayIsCompleted(false);
    game.GameplayStarted = false;

    EnableJoystick(game, false);
    PlayerEvents::DisableMoveX();
    PlayerEvents::StopRotation();
    PlayerEvents::StopMovement();
    // The player goes back to the origin; the load moves it to the level's start later.
    Utilities::PlayerTransform()->SetPose({}, {});
}

void RemoveZombies() {
    for (const Ref<EnemyController>& zombie : FindComponents<EnemyController>()) {
        Destroy(zombie->GetObject());
    }
    for (const Ref<RagdollHandler>& ragdoll : FindComponents<RagdollHandler>()) {
        Destroy(ragdoll);
    }
}

void RemoveEffectsBefore(Ref<Camera> camera) {
    if (camera) {
        for (const auto& effect : camera->GetComponentsInChildren<ParticleDisableHandler>()) {
            Destroy(effect->GetObject());
        }
    }
}

int EnvironmentOf(const LevelSo& level) {
    return GameManager::GManager()->LoadLevelBasedEnvironment() ? level.environmentId
                                                                : GameManager::EnvironmentId.Get();
}

/// Guns earned by experience last for one level; bought ones stay.
void RestoreWeaponProgress(GameManager& game) {
    // The saved index is limited to the guns that exist: with a highest index of 5, a saved 7
    // becomes 5.
    game.CurrentGunIndex = Clamp(GameManager::SavedCurrentGunIndex.Get(), 0, game.MaxGunIndex);
    GameManager::CurrentXp.Set(0);
    // Weapon levels below 2 pay 1500, those from 2 up 3000.
    GameManager::UpgradeXpCost.Set(WeaponUpgradation::WeaponLevel < 2 ? FirstGunXpCost : LaterGunXpCost);
}

void ResetPlayer(int environmentId) {
    PlayerEvents::ResetPlayer();
    PlayerEvents::DeactivateAutoFire();
    if (environmentId == LevelManager::NightEnvironmentId) {
        PlayerEvents::EnableTorch();
    } else {
        PlayerEvents::DisableTorch();
    }
}

/// None unless somebody answers at once.
GameplayEvents::Icon IconOf(int environmentId) {
    // Shared with the callback, so an answer that comes after the return writes to living memory
    // and is ignored.
    const auto answer = std::make_shared<GameplayEvents::Icon>();
    GameManager::Hub().GetEnvironmentIcon(environmentId, [answer](GameplayEvents::Icon icon) { *answer = icon; });
    return *answer;
}

void ShowEnvironmentIcons(const GameplayEvents& hub, int environmentId) {
    const GameplayEvents::Icon current = IconOf(environmentId);
    const GameplayEvents::Icon next = IconOf(GameManager::NextEnvironmentId);
    hub.SetCurrentEnvironmentIcon(current);
    hub.SetNextEnvironmentIcon(next);
}

} // namespace

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Field("levelsPath", &LevelManager::levelsPath);
}

void LevelManager::OnCreate() {
    _levels = Assets::LoadAll<LevelSo>(levelsPath);
}

void LevelManager::OnEnable() {
    Listen(&GameplayEvents::OnLoadLevelEnvironment, &LevelManager::LoadLevelEnvironment);
    Listen(&GameplayEvents::OnLevelLoad, &LevelManager::LoadLevel);
    Listen(&GameplayEvents::OnGameplayStarted, &LevelManager::GameplayStarted);
}

void LevelManager::LoadLevel(int levelId) {
    // Without the stop, two routines would take turns at the same player and level, and each would
    // create a level.
    load.Stop();
    load = StartRoutine(LoadLevelRoutine(levelId));
}

Routine LevelManager::LoadLevelRoutine(int levelId) {
    const Ref<GameManager> game = GameManager::GManager();
    const Ref<GameplayEvents> hub = game->eventSystem;
    const Ref<Transform> player = Utilities::PlayerTransform();

    // The waits below would never end in a paused game, and the hub's pause stops the physics step too.
    game->ResumeTime();
    TimeController::SetTime(1.0f);
    hub->EnableLoadingPanel();
    game->FirstRun = true;
    ShowTutorial(*hub);
    StopPlay(*game, *hub);
    co_yield Utilities::GetWaitTime(StepPause);

    // The spawners were told to go one pause earlier, in `StopPlay`.
    RemoveZombies();
    const Ref<LevelSo> level = FindLevelOrNearest(levelId);
    if (!level) {
        co_return;
    }
    // Progress goes on from the level played, not from a saved id that names none.
    if (level->id != levelId && GameManager::CurrentLevel == levelId) {
        GameManager::CurrentLevel.Set(level->id);
    }
    // The player stays inactive until the new level's objects exist.
    player->GetObject().SetActive(false);
    RemoveEffectsBefore(game->GetCamera());
    Reset();
    const int environmentId = EnvironmentOf(*level);
    // Ends also when the environment fails to load, since its manager calls back true even then.
    co_yield LoadEnvironment(environmentId);
    co_yield Utilities::GetWaitTime(StepPause);

    _lastLoadedLevelData = level;
    _levelData = Instantiate(level->LevelData());
    RestoreWeaponProgress(*game);
    // Asked once the new level exists and applied further below, after the player's reset. Without
    // an answer the player isn't moved.
    const std::optional<Vec3> start = PlayerEvents::GetPlayerInitialPosition();
    player->GetObject().SetActive(true);
    co_yield Utilities::GetWaitTime(PlayerPause);

    // Comes after the player has been active for a moment, as the constant for that pause
    // requires.
    ResetPlayer(environmentId);
    ShowEnvironmentIcons(*hub, environmentId);
    co_yield WaitUntil{[] { return *Loading::LoadingComplete; }};

    hub->UpdateLevelInfo(GameManager::LevelInfoTxt);
    PlayerEvents::InitLevelHandler();
    PlayerEvents::UpdateXp();
    co_yield Utilities::GetWaitTime(StepPause);

    if (start) {
        player->SetPosition(*start);
    }
    // Collected from the new level's objects. Both the spawners and the prefabs must be set before
    // the spawning below.
    game->availableSpawners = FindComponents<ZombieSpawner>();
    PlayerEvents::SetZombiePrefabs(level->zombiesData);
    co_yield Utilities::GetWaitTime(StepPause);

    PlayerEvents::UpdateHealth(1.0f, 1.0f);
    hub->LevelLoaded();
    co_yield Utilities::GetWaitTime(StepPause);

    // Waits until the spawning has finished. Walls, joystick and the panel's removal come last, so
    // the player can't steer through a half-filled level.
    co_yield game->SpawnAllEligibleZombiesRoutine();

    PlayerEvents::EnableWalls();
    EnableJoystick(*game, true);
    hub->DisableLoadingPanel();
}

void LevelManager::LoadLevelEnvironment(int levelId) {
    // An unknown id does nothing here, whereas `LoadLevel` falls back to the nearest level. This
    // routine isn't kept in `load`, so a new level load doesn't stop it.
    if (const std::optional<int> index = FindLevelIndexById(levelId)) {
        StartRoutine(LoadEnvironment(EnvironmentOf(*_levels[*index])));
    }
}

Routine LevelManager::LoadEnvironment(int environmentId) {
    // Shared, because the answer may come after this routine has been stopped.
    const auto loaded = std::make_shared<bool>(false);
    GameManager::Hub().LoadEnvironment(environmentId, [loaded](bool value) { *loaded = value; });
    // Looks once a frame. If the answer comes during the request itself, the loop ends without a
    // wait.
    while (!*loaded) {
        co_yield NextFrame{};
    }
}

void LevelManager::GameplayStarted() {
    GameManager::GManager()->GameplayStarted = true;
    GameManager::Hub().DisableMainMenu();
    PlayerEvents::EnableMoveX();
    GameManager::Hub().EnableWeaponUI();
    TextEffectsHandler::CanSpawn = true;
    // The boss has its own id and is woken by `LookTowardsBoss`.
    EnemyEvents::ActivateAI(EnemyController::OrdinaryId);
    PlayerEvents::ActivateAutoFire();

    if (const Ref<GameAnalyticsManager> analytics = GameAnalyticsManager::Instance()) {
        analytics->TrackAnalytics();
        analytics->LevelStartFirebase();
    }
}

void LevelManager::Reset() {
    // The member is emptied in the same step, so a second call can't destroy the same instance
    // again.
    Destroy(std::exchange(_levelData, nullptr));
    TextEffectsHandler::CanSpawn = false;
}

std::optional<int> LevelManager::FindLevelIndexById(int levelId) const {
    const auto found = std::ranges::find(_levels, levelId, [](const Ref<LevelSo>& level) { return level->id; });
    return found == _levels.end() ? std::nullopt : std::optional(static_cast<int>(found - _levels.begin()));
}

Ref<LevelSo> LevelManager::FindLevelOrNearest(int levelId) const {
    // `std::ranges::min` needs at least one element, so the empty list has to leave first.
    if (_levels.empty()) {
        Log::Error("There is no level {}, nor any other in \"{}\".", levelId, levelsPath);
        return nullptr;
    }
    // The subtraction is done in 64 bits, because the distance between two extreme ids doesn't fit
    // an `int`. On a tie the level earlier in the list wins: with levels 1, 2 and 4 in that order,
    // id 3 gives level 2.
    const Ref<LevelSo> nearest = std::ranges::min(
        _levels, {}, [levelId](const Ref<LevelSo>& level) { return std::abs(std::int64_t{level->id} - levelId); });
    if (nearest->id != levelId) {
        Log::Error("There is no level {}. Loading level {} instead.", levelId, nearest->id);
    }
    return nearest;
}

} // namespace Gravelhorn::Scripts
