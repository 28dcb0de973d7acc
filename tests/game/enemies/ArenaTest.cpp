/*
 * Builds the arena that the zombie and feedback tests play in. The constructor writes settings, an
 * environment, a level, its ground and a small Gameplay scene, picks the level, and only then
 * loads the scene, which needs them all. From there on, a listener on the hub collects each win or
 * loss in `results`. Place, Shoot and PlayerHealth let the tests work with kinds, positions and
 * amounts alone.
 */
#include "ArenaTest.h"

#include "characters/health/FPHealth.h"
#include "engine/objects/Scenes.h"
#include "game/enemies/Damage.h"
#include "game/levels/LevelManager.h"

using namespace engine;
using namespace Gravelhorn::Scripts;

ArenaTest::ArenaTest() : WorldTest(Shipped::Everything) {
    WriteAsset("Common/Game Settings", R"({ "$type": "GameSettingsSo", "gameMode": "Release", "maxLevelId": 6,
      "maxEnvironmentId": 1 })");
    WriteAsset("Common/Environments",
               R"({ "$type": "EnvironmentsSo", "environments": [{ "id": 1, "sceneName": "Bare" }] })");
    WriteAsset("Scenes/Bare", R"({ "objects": [] })");
    // The doubled braces are how fmt writes a single one, and the lone pair takes TotalEnemy. The
    // id of 6 has to agree with CurrentLevel below.
    WriteAsset(
        "Arena/Level",
        fmt::format(R"({{ "$type": "LevelSo", "id": 6, "totalEnemy": {}, "levelData": "Ground" }})", TotalEnemy));
    // The ground's top is at y = 0. It reaches from z = -10 to 40 and from x = -12 to 12, the area
    // in which zombies can be placed.
    WriteAsset("Ground", R"({ "layer": "Ground", "components": {
      "NavigationSurface": {}, "BoxCollider": { "center": [0, -0.5, 15], "size": [24, 1, 50] } } })");
    // The first levels cannot be lost.
    GameManager::CurrentLevel.Set(6);
    WriteAsset("Scenes/Gameplay", R"({ "objects": [
      { "name": "GM", "components": { "GameplayEvents": {}, "GameManager": {
        "eventSystem": "@.", "levelManager": "@Managers", "comboHandler": "@Managers", "playerTransform": "@Player",
        "camera": "@Camera", "floatingHealthPrefab": "UI/Hud/ZombieHealth", "RevivePanel": "@Revive" } } },
      { "name": "Managers", "components": {
        "LevelManager": { "levelsPath": "Arena/" }, "EnvironmentManager": {}, "TimeController": {},
        "ComboHandler": { "maxMultiplier": 3 }, "RewardInfoSpawner": { "rewardHolderPrefab": "UI/Hud/XpPopup" },
        "UIManager": { "mainPanel": "@Panel", "levelCompletePanel": "@Panel", "levelFailedPanel": "@Panel",
                       "loadingPanel": "@Loading", "floatingCanvas": "@Hud" } } },
      { "$extends": "Characters/Player", "name": "Player", "components": { "FPHealth": {} } },
      { "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Panel" }, { "name": "Revive", "active": false },
        { "name": "Loading", "components": { "Image": {}, "Loading": { "lightImg": "@." } } } ] } ] })");
    Scenes::Load("Gameplay");
    Step(2);
    EXPECT_TRUE(RunUntil([] { return !Game().GetLevelManager()->IsLoading(); }));
    // Added after the level has loaded, so `results` holds nothing from the loading itself.
    GameManager::Hub().OnGameplayComplete.Add(&listener, [this](bool won) { results.push_back(won); });
}

ArenaTest::Zombie ArenaTest::Place(std::string_view kind, Vec3 position, float yaw) {
    // Half a turn makes the zombie face -z, towards the player when it stands at a positive z.
    return Instantiate(Assets::Load<SceneObject>(fmt::format("Zombies/{}", kind)),
                       {.position = position, .rotation = FromEuler(0, 180 + yaw, 0)})
        ->GetComponent<EnemyController>();
}

void ArenaTest::Shoot(Zombie zombie, float amount) {
    zombie->GetComponent<Damage>()->TakeDamage(amount, {.sender = Find("Player")->GetTransform()});
}

float ArenaTest::PlayerHealth() const {
    return Get<TarnwickFPSRuntime::SystemModules::FPHealth>("Player")->GetHealth();
}
