#pragma once

#include "game/flow/GameSettingsSo.h"
#include "game/flow/HubListener.h"
#include "game/flow/Saved.h"
#include "game/flow/Utilities.h"
#include "game_events/GameState.h"

namespace engine {
class Camera;
class Joystick;
class ParticleSystem;
} // namespace engine

namespace Gravelhorn::Scripts {

class BossTutorial;
class ComboHandler;
class LevelManager;
class ZombieSpawner;

/// The game's state: the saved progress, the counters of the level in play and the way to the scene's fixtures. It
/// starts the first level load, and takes each level's result (GameManagerLevelEnd.cpp).
class GameManager final : public HubListener, public IGameState {
public:
    static void Describe(engine::TypeBuilder<GameManager>& type);

    /// The first one created, which outlives scenes. Empty before that, and at the end of the run.
    static engine::Ref<GameManager> GManager() { return *instance; }
    /// The same, but empty once the run has begun to end: for hooks that also run at teardown.
    static engine::Ref<GameManager> IfRunning();
    /// Its hub, for raising events. Throws without a game manager.
    static GameplayEvents& Hub() { return *GManager()->eventSystem; }

    // Saved progress.
    static constexpr Saved<int> CurrentLevel{"CurrentLevelId", 1};
    static constexpr Saved<int> CurrentLevelNumber{"CurrentLevelNumber", 1}; ///< Counts on through random play.
    static constexpr Saved<int> LevelInfoTxt{"LevelInfoTxt", 1};             ///< The number that the player sees.
    static constexpr Saved<int> PassedLevels{"PassedLevelCount", 0};         ///< Wins in the present environment.
    static constexpr Saved<int> ReachedToMaxLevel{"ReachedToMaxLevel", 0};
    static constexpr Saved<int> EnvironmentId{"CurrentEnvironment", 1};
    static constexpr Saved<int> NextEnvironmentId{"NextEnvironment", 2};
    static constexpr Saved<int> SavedCurrentGunIndex{"CurrentGunIndex", 0}; ///< The gun that each level starts with.
    static constexpr Saved<int> CurrentXp{"CurrentXp", 0};
    static constexpr Saved<int> UpgradeXpCost{"UpgradeXpCost", 5000};
    static constexpr Saved<int> StorageCash{"StorageCash", 0}; ///< In thousands.
    static constexpr Saved<int> Level5Tutorial{"Level5Tutorial", 0};
    static constexpr Saved<int> Multiply{"Multiply", 0}; ///< Where the level-complete needle last stood.
    /// Unless 0, the next win past the intro levels goes on without its interstitial, and clears it. A loss's
    /// interstitial does not look at it.
    static constexpr Saved<int> IsRewarded{"isRewarded", 0};
    static constexpr Saved<int> Tutorial{"Tutorial", 0};

    /// The levels up to this id teach the game: no upgrades, multiplied claims or interstitials.
    static constexpr int LastIntroLevel = 4;
    static constexpr int CashPerKill = 2;

    static bool IsPastIntro() { return CurrentLevel > LastIntroLevel; }
    static bool CanPlayRandomLevel() { return ReachedToMaxLevel == 1; }
    /// Cash as text. Cash counts thousands, so 10 reads "10K" and 1000 reads "1M".
    static std::string ConvertNumber(std::int64_t cc);

    // The level in play.
    static inline engine::RunLong<bool> IsFightingWithBoss{false};
    /// Set as a spawning pass begins and as each burst ends, cleared as a burst is started.
    static inline engine::RunLong<bool> CanSpawnNext{false};
    engine::Ref<engine::Transform> Boss;
    int MaxGunIndex = 14;
    int CurrentGunIndex = 0; ///< The gun in hand.
    int NumberOfZombiesKilled = 0;
    int InLevelCash = 0;
    bool FirstRun = false;
    bool GameplayStarted = false;     ///< From the start of play until the next level load.
    bool GameplayIsCompleted = false; ///< The level's result has been taken.
    bool CanMoveX = false;
    bool spawnerRunning = false;
    std::vector<engine::Ref<ZombieSpawner>> availableSpawners;

    // The scene.
    engine::Ref<GameplayEvents> eventSystem;
    engine::Ref<engine::SceneObject> rateUsPanel;
    engine::Ref<GameplayEvents> EventSystem() const { return eventSystem; }
    engine::Ref<LevelManager> GetLevelManager() const { return levelManager; }
    engine::Ref<engine::Joystick> JoyStick() const { return _joystick; }
    engine::Ref<engine::Camera> GetCamera() const { return camera; }
    engine::Ref<engine::Camera> HeadCamera() const { return headCam; }
    engine::Ref<BossTutorial> GetBossTutorial() const { return bossTutorial; }
    engine::Ref<engine::SceneObject> HitParticlesPrefab() const { return hitParticlesPrefab; }
    engine::Ref<engine::SceneObject> TeethParticlesPrefab() const { return teethParticlesPrefab; }
    engine::Ref<engine::SceneObject> HealthPrefab() const { return floatingHealthPrefab; }
    /// The kill combo's multiplier; 1 in a scene without combos.
    int XpMultiplier() const;

    // The settings.
    const GameSettingsSo& GameSettings() const { return *gameSettings; }
    int RandomPlayMinId() const { return gameSettings->RandomPlayMinId(); }
    bool LogsEnabled() const { return gameSettings->LogsEnabled(); }
    bool LoadLevelBasedEnvironment() const { return gameSettings->LoadLevelBasedEnvironment(); }

    /// Loads the saved level, or the testing level in testing mode.
    void LoadGame();
    /// Wins the level if the kills have reached its total.
    void LevelCompleteCheck();
    void AddToStorageCash(int amount);

    /// Starts a burst at each eligible spawner, one spawner a frame. Its zombies sleep until play has started.
    engine::Routine SpawnAllEligibleZombiesRoutine();
    void SpawnAllEligibleZombies();
    /// A spawner has lost a zombie. Nothing replaces it.
    void SpawnZombies() {}

    /// Restocks the grenade button, if there is one.
    void GrenadeReset();
    /// Brings the parked grenade button back after 4 s.
    void EnableGrenadeBtn();
    /// The same, and switches its image on again.
    void EnableGrenade();

    // For the scene's controls.
    /// Stops time after half a second, which lets the pause panel slide in.
    void Pause();
    void PauseTime();
    /// Also calls off a `Pause` that has yet to stop time.
    void ResumeTime();
    /// Hides the weapon interface and restocks the grenades.
    void Restart();
    void StartMovement();
    void StopMovement();
    void PrivacyPolicy();
    void DisableBossTutorial();
    void RAteUsYesBtn();
    /// The play button only closes the menu, so there is nothing to do here.
    void PlayGame() {}
    /// The player's camera needs no setting up.
    void InitCameraController() {}

    // After a win. However often they are asked for, a win pays once and leads on once.
    /// Pays for the kills.
    void CompleteReward();
    /// Offers the kills' pay times the needle for a rewarded advertisement.
    void CompleteMultipleReward();
    /// Pays that, and goes on to the next level.
    void CompleteMultipleRewardAfterAd();

    // After a lethal blow.
    /// Offers to go on for a rewarded advertisement.
    void Revived();
    /// Puts the player back on their feet, 10 m back along the route, or short of an obstacle behind them.
    void ReviveAfterAd();
    /// Gives the level up.
    void NotRevived();

    /// Replays the level loaded last.
    void RestartGame();

    int GetLevelId() const override { return CurrentLevel; }
    bool IsSteeringAllowed() const override { return CanMoveX; }
    std::optional<float> GetJoystickAxis() const override;
    bool HasPlayStarted() const override { return GameplayStarted; }

private:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    engine::Ref<GameplayEvents> HubToListenTo() const override { return eventSystem; }

    void SetInLevelCash(int value) { InLevelCash = value; }
    void SetGameplayIsCompleted(bool value) { GameplayIsCompleted = value; }
    void EnableMoveX() { CanMoveX = true; }
    void DisableMoveX() { CanMoveX = false; }
    void ResetGameManager();
    void PlayLevelCompleteConfetti();
    void DisableAllTutorials();
    void EnableLevel1Tutorial() { Utilities::Show(level1Tutorial, true); }
    void DisableLevel1Tutorial() { Utilities::Show(level1Tutorial, false); }
    void EnableLevel2Tutorial() { Utilities::Show(level2Tutorial, true); }
    void DisableLevel2Tutorial() { Utilities::Show(level2Tutorial, false); }
    void EnableLevel3Tutorial() { Utilities::Show(level3Tutorial, true); }
    void DisableLevel3Tutorial() { Utilities::Show(level3Tutorial, false); }
    void EnableLevel4Tutorial() { Utilities::Show(level4Tutorial, true); }
    void DisableLevel4Tutorial() { Utilities::Show(level4Tutorial, false); }
    void EnableLevel5Tutorial() { Utilities::Show(level5Tutorial, true); }
    void DisableLevel5Tutorial() { Utilities::Show(level5Tutorial, false); }
    void EnableLevel3InGameHelp() { Utilities::Show(level3InGameHelp, true); }
    void DisableLevel3InGameHelp() { Utilities::Show(level3InGameHelp, false); }
    void EnableSwipeToPlay() { Utilities::Show(swipeToPlay, true); }
    void DisableSwipeToPlay() { Utilities::Show(swipeToPlay, false); }
    void EnableGrenadeButton() { Utilities::Show(grenadeButton, true); }
    void DisableGrenadeButton() { Utilities::Show(grenadeButton, false); }
    engine::Routine EnableGrenadeLater(bool showImage);

    void CheckResults(bool win);
    void NextLevel();
    void Retry();
    void Home();
    void RestartLevel();
    /// Starts `routine`, unless the next level has been asked for already.
    void Leave(engine::Routine routine);
    /// Trades the level-complete panel for the main menu, and loads the saved level.
    void ReturnToMenu();
    void PayForKills(int multiplier);
    int ChooseNextLevel();
    void SaveWin(int nextLevel);
    engine::Routine LevelCompleteRoutine();
    engine::Routine LevelFailedRoutine();
    engine::Routine CompleteRewardCoroutine();
    engine::Routine CompleteMultipleRewardCoroutine();
    engine::Routine NextLevelCoroutine();
    /// Spares a player who has just watched one advertisement the interstitial.
    engine::Routine NextLevelCoroutineRewarded();

    static inline engine::RunLong<engine::Ref<GameManager>> instance;

    ObjectRef hitParticlesPrefab;
    ObjectRef teethParticlesPrefab;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Camera> headCam;
    ObjectRef floatingHealthPrefab;
    engine::Ref<ComboHandler> comboHandler;
    engine::Ref<BossTutorial> bossTutorial;
    ObjectRef grenadeButton;
    ObjectRef swipeToPlay;
    ObjectRef level1Tutorial;
    ObjectRef level2Tutorial;
    ObjectRef level3Tutorial;
    ObjectRef level4Tutorial;
    ObjectRef level5Tutorial;
    ObjectRef level3InGameHelp;
    engine::Ref<engine::ParticleSystem> levelCompleteConfetti;
    ObjectRef RevivePanel;
    ObjectRef GrenadeBtn;

    engine::Ref<GameSettingsSo> gameSettings;
    bool rewardDue = false;        ///< The level is won, and its cash not yet claimed.
    bool winPending = false;       ///< A win came after the result had been taken. It counts if the player is revived.
    engine::RoutineHandle leaving; ///< The wait before the next level, once that has been asked for.
    engine::RoutineHandle ending;  ///< The win or loss sequence.
};

} // namespace Gravelhorn::Scripts
