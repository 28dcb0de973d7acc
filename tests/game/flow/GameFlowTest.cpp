/*
 * Builds a small but complete game out of JSON assets and drives it the way a player would. The
 * constructor writes the settings, scenes, levels and prefabs, and the launch helpers then load
 * the loading scene and wait until the gameplay scene has its level ready. After that a test can
 * win, lose or click, and read the result from objects found by name. The assets refer to one
 * another by name too, so renaming an object or asset means changing the references and the tests
 * that look it up. The helpers use fatal assertions, which in GoogleTest leave only the helper:
 * the calling test carries on after a failed one.
 */
#include "GameFlowTest.h"

#include "characters/health/ObjectHealth.h"
#include "engine/objects/Scenes.h"
#include "engine/services/StandInAds.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/enemies/EnemyController.h"

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace {

// maxLevelId has to match the six level assets that the constructor writes.
constexpr std::string_view Settings = R"({ "$type": "GameSettingsSo", "gameMode": "Release",
  "maxLevelId": 6, "randomPlayMinLevelId": 5, "maxEnvironmentId": 3 })";

// Entries 4 and 5 lie beyond the maxEnvironmentId of 3. The fourth reuses scene "Three", and the
// fifth names a scene that the constructor does not write.
constexpr std::string_view Environments = R"({ "$type": "EnvironmentsSo", "environments": [
  { "id": 1, "sceneName": "One", "skyBoxColor": "#ff0000", "hasFog": true, "nearFog": 11, "farFog": 22 },
  { "id": 2, "sceneName": "Two", "skyBoxColor": "#00ff00", "fogMode": "Exponential", "fogDensity": 0.5 },
  { "id": 3, "sceneName": "Three" },
  { "id": 4, "sceneName": "Three" },
  { "id": 5, "sceneName": "Missing" } ] })";

// "@." points a field at the object that holds the component, so this single object is collider,
// agent and health anchor at once. "Corpse" is written as an empty prefab.
constexpr std::string_view Zombie = R"({ "layer": "Zombie", "components": {
  "CapsuleCollider": {}, "NavigationAgent": {},
  "EnemyController": { "collider": "@.", "agent": "@.", "healthTransform": "@.", "ragdollPrefab": "Corpse" } } })";

// The floor is 1 thick and centred at -0.5, so its top is at height 0, and it runs from z = -20 to
// 30. The player starts at z = 2 facing zombies around z = 24, with the finish between them at z =
// 12. That trigger is 12 wide like the floor, so nobody can walk round it. The spawner's limit of
// 2 agrees with the totalEnemy of 2 in the levels.
constexpr std::string_view Route = R"({
  "components": { "NavigationSurface": {}, "LevelHandler": { "playerInitialTransform": "@Start" },
                  "Walls": { "colliders": ["@Wall"] } },
  "children": [
    { "name": "Floor", "position": [0, -0.5, 5], "components": { "BoxCollider": { "size": [12, 1, 50] } } },
    { "name": "Wall", "position": [6, 1, 5], "components": { "BoxCollider": { "enabled": false } } },
    { "name": "Start", "position": [0, 0, 2] },
    { "name": "Spawner", "position": [0, 0, 24], "rotation": [0, 180, 0],
      "components": { "ZombieSpawner": { "spawnMaxZombies": 2, "radius": 2 } } },
    { "name": "Finish", "position": [0, 1, 12], "layer": "Zombie Attack",
      "components": { "BoxCollider": { "isTrigger": true, "size": [12, 4, 1] }, "StoppingTrigger": {} } } ] })";

// Switches to "Gameplay" without a delay. The only AdmobManager of the two scenes is here, and
// tests go on using it after the switch.
constexpr std::string_view LoadingScene = R"({ "objects": [
  { "name": "Bar", "components": { "Image": {},
    "Loading": { "lightImg": "@.", "sceneSwitch": true, "sceneName": "Gameplay", "delayBeforeSwitching": 0 } } },
  { "name": "Ads", "children": [ { "name": "Streaming", "active": false } ], "components": { "AdmobManager": {
    "isLoadAdmobInterstitial": true, "isLoadAdmobRewarded": true, "isLoadAdmobAppOpen": true,
    "streamingObj": "@Streaming" } } },
  { "name": "Analytics", "components": { "GameAnalyticsManager": {} } } ] })";

// In these references "@Name" finds an object, "@." is the object itself, "@.." its parent, and
// "->" names the method a button calls. Several names repeat, such as "Rank", "Price" and "Buy" on
// both cards, so tests address them with the parent's name in front. The "Next" button lists two
// calls, the reward before the next level. Tests depend on numbers here: the gun's maxAmmoCount of
// 10, the grenade's timeAfterEnable of 1 and the menu's minLevelToUnlock of 5.
constexpr std::string_view GameplayScene = R"({ "objects": [
  { "name": "GM", "components": {
    "GameManager": { "eventSystem": "@.", "levelManager": "@Managers", "playerTransform": "@Player", "camera": "@Camera",
      "floatingHealthPrefab": "Health Bar", "grenadeButton": "@Grenade", "GrenadeBtn": "@Grenade",
      "swipeToPlay": "@Swipe", "level1Tutorial": "@Tutorial 1", "level4Tutorial": "@Tutorial 4",
      "level5Tutorial": "@Tutorial 5", "RevivePanel": "@Revive Panel", "rateUsPanel": "@Rate Us" },
    "GameplayEvents": {} } },
  { "name": "Managers", "components": { "LevelManager": {}, "EnvironmentManager": {}, "Restart": {}, "HomeButton": {},
    "WeaponUpgradation": {}, "RewardUpgradation": {}, "AmmoUpgradation": {}, "WeaponUI": { "weaponUI": "@Weapon UI" },
    "UIManager": { "mainPanel": "@Menu", "levelCompletePanel": "@Complete", "levelFailedPanel": "@Failed",
                   "loadingPanel": "@Loading", "floatingCanvas": "@Hud" } } },
  { "$extends": "Characters/Player", "name": "Player",
    "components": { "FPHealth": {}, "PlayerCustomSettings": { "target": "@.", "torch": "@Torch", "maxItems": 3,
      "weaponKeyIds": [ { "id": 0, "key": "Slot 1" }, { "id": 1, "key": "Slot 2" }, { "id": 2, "key": "Slot 3" } ] } },
    "children": [ { "name": "Torch" },
      { "name": "Gun", "components": { "WeaponStandardReloadSystem": { "maxAmmoCount": 10 } } } ] },
  { "name": "Hud", "components": { "Canvas": {} }, "children": [
    { "name": "Weapon UI", "active": false },
    { "name": "Rounds", "components": { "Image": {}, "AmmoCountSlider": { "ammoSystem": "@Gun", "fillImage": "@." } } },
    { "name": "Level", "components": { "Text": {}, "LevelInfo": { "currentLevelTxt": "@." } } },
    { "name": "Cash", "components": { "Text": {}, "CoinsInfo": { "coinsText": "@." } } },
    { "name": "Grenade", "active": false, "components": { "UiRect": { "size": 100 }, "Image": {},
      "GrenadeTimer": { "timeAfterEnable": 1 }, "Button": { "onClick": ["@.->GrenadePressed"] } } },
    { "name": "Swipe", "active": false, "components": { "SwipeToPlay": { "GrenadeBtn": "@Grenade" } } },
    { "name": "Tutorial 1", "active": false },
    { "name": "Tutorial 4", "active": false, "components": { "Grenade": { "GrenadeBtn": "@Grenade", "tutorial": "@." },
      "Button": { "onClick": ["@.->GrenadePressed"] } } },
    { "name": "Tutorial 5", "active": false },
    { "name": "Rate Us", "active": false },
    { "name": "Menu", "components": { "MainPanel": { "minLevelToUnlock": 5, "objectsToUnlock": ["@Gun Card", "@Reward Card"] } },
      "children": [
      { "name": "Gun Card", "components": { "RewardedWeaponButton": {},
          "WeaponUpgradationUI": { "levelText": "@Rank", "upgradeCostText": "@Price", "buyButton": "@Buy", "RewardedBtn": ["@Free"] } },
        "children": [ { "name": "Rank", "components": { "Text": {} } }, { "name": "Price", "components": { "Text": {} } },
          { "name": "Buy", "components": { "Button": { "onClick": ["@..->UpgradeButton"] } } },
          { "name": "Free", "components": { "Button": { "onClick": ["@..->UpgradeRewardedWeapon"] } } } ] },
      { "name": "Reward Card", "components": {
          "RewardUpgradationUI": { "levelText": "@Rank", "upgradeCostText": "@Price", "buyButton": "@Buy" } },
        "children": [ { "name": "Rank", "components": { "Text": {} } }, { "name": "Price", "components": { "Text": {} } },
          { "name": "Buy", "components": { "Button": { "onClick": ["@..->UpgradeButton"] } } } ] } ] },
    { "name": "Complete", "active": false, "children": [
      { "name": "Next", "components": { "Next": {}, "Button": { "onClick": ["@GM->CompleteReward", "@.->NextLevelButtonPressed"] } } },
      { "name": "Claim", "components": { "Text": {}, "Button": { "onClick": ["@GM->CompleteMultipleReward"] } } },
      { "name": "Needle", "rotation": [0, 0, 50], "components": { "Multiplier": { "CashText": "@Claim" } } } ] },
    { "name": "Revive Panel", "active": false,
      "components": { "Image": {}, "ReviveTimer": { "Heart": "@.", "ReviveBtn": "@Revive", "NoThanksBtn": "@Refuse", "RetryBtn": "@Too Late" } },
      "children": [ { "name": "Too Late" },
        { "name": "Revive", "components": { "Button": { "onClick": ["@GM->Revived"] } } },
        { "name": "Refuse", "components": { "Button": { "onClick": ["@GM->NotRevived"] } } } ] },
    { "name": "Failed", "active": false, "children": [
      { "name": "Retry", "components": { "Button": { "onClick": ["@Managers->RetryGame"] } } } ] },
    { "name": "Loading", "components": { "Image": {}, "Loading": { "lightImg": "@." } } } ] } ] })";

} // namespace

GameFlowTest::GameFlowTest() {
    // The gameplay scene's player extends this shipped asset, so it must be available before that
    // scene loads.
    UseShippedAsset("Characters/Player");
    WriteAsset("Common/Game Settings", Settings);
    WriteAsset("Common/Environments", Environments);
    WriteAsset("Scenes/Loading", LoadingScene);
    WriteAsset("Scenes/Gameplay", GameplayScene);
    WriteAsset("Route", Route);
    WriteAsset("Zombie", Zombie);
    WriteAsset("Corpse", "{}");
    WriteAsset("Health Bar", R"({ "components": { "Image": {}, "FloatingHealth": { "fillerImage": "@." } } })");
    for (const std::string name : {"One", "Two", "Three"}) {
        WriteAsset("Scenes/" + name, R"({ "objects": [] })");
    }
    // The levels differ only in their id. Doubled braces in the format string come out as single
    // ones, and the two plain pairs take the asset name's number and the id.
    for (int id = 1; id <= 6; ++id) {
        WriteAsset(fmt::format("Levels/{}", id),
                   fmt::format(R"({{ "$type": "LevelSo", "id": {}, "totalEnemy": 2, "levelData": "Route",
                                     "zombiesData": [ {{ "health": 30, "prefab": "Zombie" }} ] }})",
                               id));
    }
}

void GameFlowTest::Launch() {
    // Set before loading, so it also holds for advertisements during the launch. It overwrites an
    // earlier choice, so a test that wants another outcome must set it after launching.
    Service<StandInAds>().outcome = AdOutcome::Watched;
    Scenes::Load("Loading");
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Gameplay"); }));
    AwaitLevel();
}

void GameFlowTest::LaunchAt(int level) {
    // The level has to be saved first, because the launch plays whichever level is saved.
    GameManager::CurrentLevel.Set(level);
    Launch();
}

// Both waits are needed. Waiting only for the panel to be gone could succeed at once, before it
// had appeared, and the test would run against a level that is not ready.
void GameFlowTest::AwaitLevel() {
    ASSERT_TRUE(RunUntil([this] { return IsShown("Hud/Loading"); }));
    ASSERT_TRUE(RunUntil([this] { return !IsShown("Hud/Loading"); }));
    Run(0.2f); // A spawner's burst outlasts the panel.
}

// Hits every zombie present for exactly its remaining health. With none spawned it does nothing,
// so call it after AwaitLevel has let the spawner finish.
void GameFlowTest::KillZombies() {
    for (const Ref<EnemyController>& zombie : FindComponents<EnemyController>()) {
        zombie->Hit(nullptr, {}, zombie->Health());
    }
}

// Play is started before the kills, and the wait covers the time until the panel shows.
void GameFlowTest::Win() {
    GameManager::Hub().GameplayStarted();
    KillZombies();
    ASSERT_TRUE(RunUntil([this] { return IsShown("Complete"); }));
}

// The damage and the hub's report of a lost level are two separate calls. Only one step follows,
// so a test that needs a later panel has to wait for it itself.
void GameFlowTest::Lose() {
    Get<TarnwickFPSRuntime::SystemModules::ObjectHealth>("Player")->TakeDamage(100.0f, {Player()});
    GameManager::Hub().GameplayCompleted(false);
    Step();
}

// Checks that the button is in view, not that it is interactable. The five steps let an
// advertisement run and its reward arrive before the caller looks.
void GameFlowTest::Click(std::string_view button) {
    ASSERT_TRUE(IsShown(button)) << button;
    Get<Button>(button)->Click();
    Step(5);
}

std::string GameFlowTest::TextOf(std::string_view path) const {
    return Get<Text>(path)->GetText();
}
