/*
 * Connects the parts of the game through events, so that a sender need not know who reacts. A
 * raiser hands its arguments to the event of the same purpose, and listeners subscribe to that
 * event. The events belong to an instance, so both sides must use the same hub. The inline raisers
 * keep no state and check nothing: a repeated call is a repeated event.
 */
#pragma once

#include "engine/Engine.h"

#include <functional>

namespace engine {
// Declaring the name is enough here, since the hub merely passes references to textures along.
// Code that uses a texture's members needs its full header.
class Texture;
}

namespace Gravelhorn::Scripts {

/// The hub for the game's flow, panels, tutorials and cash; `GameManager` holds it as `eventSystem`. Each event is
/// followed by its raiser, which a scene's controls can call by name.
class GameplayEvents final : public engine::Component {
public:
    using Icon = engine::Ref<engine::Texture>;
    using IconCallback = std::function<void(Icon)>;
    using LoadedCallback = std::function<void(bool loaded)>;

    static void Describe(engine::TypeBuilder<GameplayEvents>& type);

    // Cash.
    engine::Event<int> OnAddInLevelCash;
    // The hub keeps no balance. The amount goes out as given, whatever its sign, and the listeners
    // do the sum.
    void AddInLevelCash(int val) const { OnAddInLevelCash.Raise(val); }
    engine::Event<int> OnRemoveInLevelCash;
    // The event gives the direction, not the sign: RemoveInLevelCash(5) raises 5, and the listener
    // has to subtract it. Passing -5 would turn the meaning round.
    void RemoveInLevelCash(int val) const { OnRemoveInLevelCash.Raise(val); }
    engine::Event<int> OnSetInLevelCash;
    void SetInLevelCash(int val) const { OnSetInLevelCash.Raise(val); }
    engine::Event<> OnResetInLevelCash;
    // Carries no amount, so what the cash returns to is up to the listeners.
    void ResetInLevelCash() const { OnResetInLevelCash.Raise(); }
    engine::Event<> OnUpdateStorageCoinsText;
    void UpdateStorageCoinsText() const;

    // Levels and environments. A handler calls a callback later, with the result.
    engine::Event<int> OnLevelLoad;
    // This is the request. It does not raise OnLevelLoaded, which has to be raised separately
    // through LevelLoaded.
    void LoadLevel(int levelId) const { OnLevelLoad.Raise(levelId); }
    engine::Event<> OnLevelLoaded;
    void LevelLoaded() const { OnLevelLoaded.Raise(); }
    engine::Event<int> OnLoadLevelEnvironment;
    // Unlike LoadEnvironment, this gives the caller no callback, so it gets no answer through the
    // call.
    void LoadLevelEnvironment(int val) const { OnLoadLevelEnvironment.Raise(val); }
    engine::Event<int, const LoadedCallback&> OnEnvironmentLoad;
    // The callback travels by reference. A listener that answers later must store a copy, because
    // a temporary made from a lambda is gone once this call returns. With no listener the callback
    // stays uncalled, and with several it may run more than once.
    void LoadEnvironment(int eId, const LoadedCallback& callback) const { OnEnvironmentLoad.Raise(eId, callback); }
    engine::Event<int, const IconCallback&> OnGetEnvironmentIcon;
    // The same rule on copying the callback holds here. The icon itself comes as the callback's
    // argument, not as a return value.
    void GetEnvironmentIcon(int val, const IconCallback& callback) const { OnGetEnvironmentIcon.Raise(val, callback); }
    engine::Event<int> OnUpdateLevelInfo;
    void UpdateLevelInfo(int val) const { OnUpdateLevelInfo.Raise(val); }
    engine::Event<Icon> OnSetCurrentEnvironmentIcon;
    void SetCurrentEnvironmentIcon(Icon val) const { OnSetCurrentEnvironmentIcon.Raise(val); }
    engine::Event<Icon> OnSetNextEnvironmentIcon;
    void SetNextEnvironmentIcon(Icon val) const { OnSetNextEnvironmentIcon.Raise(val); }
    engine::Event<> OnResetGameManager;
    // ParticleDisableHandler listens to this and despawns its effect, even one that is set to stay
    // after playing out.
    void ResetGameManager() const { OnResetGameManager.Raise(); }
    engine::Event<float> OnSetProgressionValue;
    // The value is not clamped here, so a listener that needs a certain range must see to it.
    void SetProgressionValue(float pv) const { OnSetProgressionValue.Raise(pv); }

    // The start and end of play.
    engine::Event<> OnGameManagerInit;
    void GameManagerInit() const { OnGameManagerInit.Raise(); }
    engine::Event<> OnGameplayStarted;
    // Raises on each call, also when play has begun. WeaponUpgradeTutorial therefore tests the
    // manager's flag before it calls this.
    void GameplayStarted() const { OnGameplayStarted.Raise(); }
    engine::Event<bool> OnGameplayComplete;
    void GameplayCompleted(bool win) const;
    engine::Event<bool> OnSetGameplayIsCompleted;
    // Takes a value, so the mark can also be withdrawn with false. It is a separate event from
    // OnGameplayComplete, whose bool tells whether the player won.
    void SetGameplayIsCompleted(bool val) const { OnSetGameplayIsCompleted.Raise(val); }
    engine::Event<> OnPlayTimeEffect;
    void PlayTimeEffect() const { OnPlayTimeEffect.Raise(); }
    engine::Event<> OnPauseGame;
    // Pauses are not counted here. Two calls raise the event twice, and whether a single
    // UnPauseGame ends both depends on the listeners.
    void PauseGame() const { OnPauseGame.Raise(); }
    engine::Event<> OnUnPauseGame;
    void UnPauseGame() const { OnUnPauseGame.Raise(); }

    // Panels and overlays.
    engine::Event<> OnEnableMainMenuPanel;
    void EnableMainMenu() const { OnEnableMainMenuPanel.Raise(); }
    engine::Event<> OnDisableMainMenuPanel;
    void DisableMainMenu() const { OnDisableMainMenuPanel.Raise(); }
    engine::Event<> OnEnableLevelCompletePanel;
    void EnableLevelCompletePanel() const { OnEnableLevelCompletePanel.Raise(); }
    engine::Event<> OnDisableLevelCompletePanel;
    void DisableLevelCompletePanel() const { OnDisableLevelCompletePanel.Raise(); }
    engine::Event<> OnEnableLevelFailedPanel;
    void EnableLevelFailedPanel() const { OnEnableLevelFailedPanel.Raise(); }
    engine::Event<> OnDisableLevelFailedPanel;
    void DisableLevelFailedPanel() const { OnDisableLevelFailedPanel.Raise(); }
    engine::Event<> OnEnableLoadingPanel;
    void EnableLoadingPanel() const { OnEnableLoadingPanel.Raise(); }
    engine::Event<> OnDisableLoadingPanel;
    void DisableLoadingPanel() const { OnDisableLoadingPanel.Raise(); }
    engine::Event<engine::Ref<engine::SceneObject>> OnMakeFloatingCanvasChild;
    // Tutorial passes its new pointer through this before enabling the pointer's image.
    void MakeFloatingCanvasChild(engine::Ref<engine::SceneObject> val) const { OnMakeFloatingCanvasChild.Raise(val); }
    engine::Event<> OnEnableTutorial;
    void EnableTutorial() const { OnEnableTutorial.Raise(); }
    engine::Event<> OnDisableTutorial;
    void DisableTutorial() const { OnDisableTutorial.Raise(); }
    engine::Event<> OnEnableBossTutorial;
    void EnableBossTutorial() const { OnEnableBossTutorial.Raise(); }
    engine::Event<> OnDisableBossTutorial;
    void DisableBossTutorial() const { OnDisableBossTutorial.Raise(); }
    engine::Event<> OnInGameLoadingIn;
    void InGameLoadingIn() const { OnInGameLoadingIn.Raise(); }
    engine::Event<> OnInGameLoadingOut;
    void InGameLoadingOut() const { OnInGameLoadingOut.Raise(); }

    // Menu buttons.
    engine::Event<> OnPlayButtonClicked;
    void PlayButtonClicked() const { OnPlayButtonClicked.Raise(); }
    engine::Event<> OnNextLevelButtonPressed;
    void NextLevelButtonPressed() const { OnNextLevelButtonPressed.Raise(); }
    engine::Event<> OnHomeButtonPressed;
    void HomeButtonPressed() const { OnHomeButtonPressed.Raise(); }
    engine::Event<> OnRetryButtonClicked;
    void RetryButtonClicked() const { OnRetryButtonClicked.Raise(); }
    engine::Event<> OnRestartButtonClicked;
    void RestartButtonClicked() const { OnRestartButtonClicked.Raise(); }
    engine::Event<> OnPrivacyPolicyClicked;
    // The raiser's name differs from its event's by more than the prefix, as with LoadLevel and
    // SpawnRewardHolder, so one cannot be derived from the other.
    void OpenPrivacyPolicy() const { OnPrivacyPolicyClicked.Raise(); }

    // Tutorials, helps and the grenade button.
    engine::Event<> OnEnableLevel1Tutorial;
    // The level is part of the name, not an argument, so a tutorial for another level needs new
    // events and raisers.
    void EnableLevel1Tutorial() const { OnEnableLevel1Tutorial.Raise(); }
    engine::Event<> OnEnableLevel2Tutorial;
    void EnableLevel2Tutorial() const { OnEnableLevel2Tutorial.Raise(); }
    engine::Event<> OnEnableLevel3Tutorial;
    void EnableLevel3Tutorial() const { OnEnableLevel3Tutorial.Raise(); }
    engine::Event<> OnEnableLevel4Tutorial;
    void EnableLevel4Tutorial() const { OnEnableLevel4Tutorial.Raise(); }
    engine::Event<> OnEnableLevel5Tutorial;
    void EnableLevel5Tutorial() const { OnEnableLevel5Tutorial.Raise(); }
    engine::Event<> OnDisableLevel1Tutorial;
    void DisableLevel1Tutorial() const { OnDisableLevel1Tutorial.Raise(); }
    engine::Event<> OnDisableLevel2Tutorial;
    void DisableLevel2Tutorial() const { OnDisableLevel2Tutorial.Raise(); }
    engine::Event<> OnDisableLevel3Tutorial;
    void DisableLevel3Tutorial() const { OnDisableLevel3Tutorial.Raise(); }
    engine::Event<> OnDisableLevel4Tutorial;
    void DisableLevel4Tutorial() const { OnDisableLevel4Tutorial.Raise(); }
    engine::Event<> OnDisableLevel5Tutorial;
    void DisableLevel5Tutorial() const { OnDisableLevel5Tutorial.Raise(); }
    engine::Event<> OnEnableSwipeToPlay;
    void EnableSwipeToPlay() const { OnEnableSwipeToPlay.Raise(); }
    engine::Event<> OnDisableSwipeToPlay;
    void DisableSwipeToPlay() const { OnDisableSwipeToPlay.Raise(); }
    engine::Event<> OnEnableLevel3InGameHelp;
    void EnableLevel3InGameHelp() const { OnEnableLevel3InGameHelp.Raise(); }
    engine::Event<> OnDisableLevel3InGameHelp;
    void DisableLevel3InGameHelp() const { OnDisableLevel3InGameHelp.Raise(); }
    engine::Event<> OnDisableAllTutorials;
    // Raises its own event alone. A listener to OnDisableLevel1Tutorial, for example, hears
    // nothing of it and must subscribe here as well.
    void DisableAllTutorials() const { OnDisableAllTutorials.Raise(); }
    engine::Event<> OnEnableGrenadeButton;
    void EnableGrenadeButton() const { OnEnableGrenadeButton.Raise(); }
    engine::Event<> OnDisableGrenadeButton;
    // SwipeToPlay hides and shows its button object directly, without this pair, so listeners here
    // are not told of those changes.
    void DisableGrenadeButton() const { OnDisableGrenadeButton.Raise(); }

    // Effects and the weapon's interface.
    engine::Event<> OnPlayConfetti;
    void PlayConfetti() const { OnPlayConfetti.Raise(); }
    engine::Event<> OnPlayLevelCompleteConfetti;
    void PlayLevelCompleteConfetti() const { OnPlayLevelCompleteConfetti.Raise(); }
    engine::Event<> OnEnableWeaponUI;
    void EnableWeaponUI() const { OnEnableWeaponUI.Raise(); }
    engine::Event<> OnDisableWeaponUI;
    void DisableWeaponUI() const { OnDisableWeaponUI.Raise(); }
    engine::Event<int, engine::Ref<engine::Transform>, engine::Ref<engine::Transform>, engine::Color>
        OnRewardHolderSpawn;
    // Both transforms have the same type, so swapped arguments would still compile. The target
    // comes second, here as in the event.
    void SpawnRewardHolder(int reward, engine::Ref<engine::Transform> t, engine::Ref<engine::Transform> targetT,
                           engine::Color clr) const {
        OnRewardHolderSpawn.Raise(reward, t, targetT, clr);
    }
};

} // namespace Gravelhorn::Scripts
