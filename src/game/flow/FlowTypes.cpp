/*
 * Registers the types behind the game's flow through one function, in calls grouped by area: the
 * core, levels, panels, tutorials, economy, advertising with analytics, and the player bridge. A
 * new type needs its header included here and its name in one of the lists. Combat feedback such
 * as ComboHandler has a list of its own in RegisterFeedbackTypes.
 */
#include "game/flow/FlowTypes.h"

#include "game/advertisements/AdmobManager.h"
#include "game/advertisements/AllAdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/bridge/GrenadeButton.h"
#include "game/bridge/PlayerCustomSettings.h"
#include "game/bridge/WeaponInterface.h"
#include "game/economy/Cash.h"
#include "game/economy/UpgradeCards.h"
#include "game/economy/Upgrades.h"
#include "game/economy/XpHolder.h"
#include "game/flow/GameManager.h"
#include "game/flow/Loading.h"
#include "game/flow/Utilities.h"
#include "game/levels/Boss.h"
#include "game/levels/EnvironmentManager.h"
#include "game/levels/LevelHandler.h"
#include "game/levels/LevelManager.h"
#include "game/levels/RouteTriggers.h"
#include "game/panels/MenuButtons.h"
#include "game/panels/Panels.h"
#include "game/panels/Readouts.h"
#include "game/panels/ScreenHelpers.h"
#include "game/panels/UIManager.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialSteps.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void RegisterFlowTypes() {
    // GameSettingsSo is loaded as an asset, by its path, in GameManager::OnCreate.
    RegisterTypes<GameManager, GameSettingsSo, Loading, Utilities>();
    RegisterTypes<LevelManager, LevelSo, EnvironmentManager, EnvironmentsSo, LevelHandler, Walls, LevelTrigger,
                  StoppingTrigger, GrenadeTrigger, HelpTrigger, FireDisableTrigger, Boss, LookTowardsBoss>();
    RegisterTypes<UIManager, MainPanel, LevelCompletePanels, Multiplier, ReviveTimer, InGameLoading, PlayButton,
                  HomeButton, Next, Restart, TriggerButton, LevelInfo, LevelProgression, CalculateDistance, FpsCounter,
                  UiToWorldPos, ScreenResolutionHandler, BasicEnableDisable>();
    RegisterTypes<Tutorial, TutorialTarget, SwipeToPlay, WeaponUpgradeTutorial, BossTutorial>();
    RegisterTypes<WeaponUpgradation, RewardUpgradation, AmmoUpgradation, WeaponUpgradationUI, RewardUpgradationUI,
                  RewardedWeaponButton, RewardedUpgradationButton, XpHolder, CoinsInfo, CoinsFx, InLevelCashManager>();
    // GameManager reaches AdmobManager through Instance and checks for null, so it can run without
    // one.
    RegisterTypes<AdmobManager, AllAdsManager, EnableAdCalling, GameAnalyticsManager, AnalyticsManager>();
    // GrenadeTimer is what GameManager::GrenadeReset restocks, likewise through an Instance that
    // may be null.
    RegisterTypes<PlayerCustomSettings, GrenadeTimer, Grenade, FadeBomb, WeaponUI, AmmoCountSlider,
                  WeaponTemplatePivots>();
}

} // namespace Gravelhorn::Scripts
