/*
 * Checks what a level load leaves behind: the scenes, player, enemies, camera, interface and saved
 * values, and the order in which the load raises its events. Launch brings the game up and
 * finishes a first load; later loads are started through the hub or by a restart and are waited
 * for with AwaitLevel. Several tests disturb the load on purpose, with a second load, missing
 * data, a pause or a stray saved value, and expect it to end in a playable level.
 */
#include "GameFlowTest.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Lighting.h"
#include "game/enemies/EnemyController.h"
#include "game/levels/LevelHandler.h"
#include "game/levels/LevelManager.h"
#include "game_events/PlayerBridge.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using testing::ElementsAre;

namespace {

class LevelLoad : public GameFlowTest {
protected:
    /// Notes `name` in `heard` whenever the event is raised.
    void Note(EventBase& event, const std::string& name) {
        // The name is captured by value, because the callers pass literals and the string made
        // from one is gone once Note returns.
        event.AddIgnoringArguments(listener, [this, name] { heard.push_back(name); });
    }
    static int LoadedId() { return Game().GetLevelManager()->LastLoadedLevelData()->id; }

    // Owner under which the tests subscribe their handlers, which write to `heard` or to locals of
    // the test.
    Object listener;
    std::vector<std::string> heard;
};

TEST_F(LevelLoad, AFreshInstallEndsUpWaitingInLevelOne) {
    Launch();

    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Gameplay", "One"));
    EXPECT_EQ(Lighting::Current().fogEnd, 22.0f);
    EXPECT_EQ(Camera::Main()->background, Color(1, 0, 0));
    EXPECT_THAT(Player().Position(), IsNear(Vec3(0, 0, 2), 0.2f));
    EXPECT_EQ(FindComponents<EnemyController>().size(), 2u);
    EXPECT_TRUE(Get<Collider>("Wall")->IsEnabled());
    EXPECT_EQ(TextOf("Level"), "Level-1");
    EXPECT_EQ(GameManager::UpgradeXpCost.Get(), 1500);
    EXPECT_TRUE(IsShown("Tutorial 1"));
    EXPECT_FALSE(IsShown("Torch"));
    // The level is loaded but waits: steering stays locked and the menu stays up until
    // GameplayStarted is raised below.
    EXPECT_FALSE(GameState::GameplayStarted());
    EXPECT_FALSE(GameState::CanMoveX());

    GameManager::Hub().GameplayStarted();
    EXPECT_FALSE(IsShown("Menu"));
    EXPECT_TRUE(IsShown("Weapon UI"));
    EXPECT_TRUE(GameState::CanMoveX());
    EXPECT_EQ(LogCount("Analytics: level_start level=1"), 1);
}

TEST_F(LevelLoad, GoesThroughItsStepsInOrder) {
    Launch();
    GameplayEvents& hub = GameManager::Hub();
    // Subscribed after the launch, so `heard` holds the steps of the second load alone.
    // ElementsAre wants the exact list, so a step raised twice fails as well as one out of place.
    Note(hub.OnEnableLoadingPanel, "cover");
    Note(hub.OnResetGameManager, "reset");
    Note(hub.OnEnvironmentLoad, "environment");
    Note(PlayerEvents::OnResetPlayer, "player");
    Note(hub.OnUpdateLevelInfo, "info");
    Note(PlayerEvents::OnSetZombiePrefabs, "zombies");
    Note(hub.OnLevelLoaded, "loaded");
    Note(PlayerEvents::OnEnableWalls, "walls");
    Note(hub.OnDisableLoadingPanel, "uncover");

    hub.LoadLevel(2);
    AwaitLevel();
    EXPECT_THAT(
        heard, ElementsAre("cover", "reset", "environment", "player", "info", "zombies", "loaded", "walls", "uncover"));
}

TEST_F(LevelLoad, ANewLoadReplacesARunningOneAtAnyStep) {
    Launch();
    // The counts are frames let pass before the second load cuts in; 0 replaces the first load
    // before it has had a frame.
    for (const int frames : {0, 8, 9, 10, 20, 70}) {
        SCOPED_TRACE(frames);
        // The environment is switched in each round, so that the load also has to exchange the
        // environment's scene and not just the level.
        const int environment = GameManager::EnvironmentId == 1 ? 2 : 1;
        GameManager::EnvironmentId.Set(environment);
        GameManager::Hub().LoadLevel(2);
        Step(frames);
        GameManager::Hub().LoadLevel(3);
        AwaitLevel();

        EXPECT_EQ(LoadedId(), 3);
        // One handler and two enemies show that nothing of the abandoned level 2 was left beside
        // level 3.
        EXPECT_EQ(FindComponents<LevelHandler>().size(), 1u);
        EXPECT_EQ(FindComponents<EnemyController>().size(), 2u);
        EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Gameplay", environment == 1 ? "One" : "Two"));
    }
}

TEST_F(LevelLoad, MissingLevelsAndEnvironmentsAreReportedAndPlayedAround) {
    GameManager::EnvironmentId.Set(9);
    LaunchAt(40);
    EXPECT_TRUE(TakeError("no level 40"));
    EXPECT_TRUE(TakeError("no environment 9"));
    // Level 40 does not exist, and the load falls back to level 6, which is also stored as the
    // current level.
    EXPECT_EQ(LoadedId(), 6);
    EXPECT_EQ(GameManager::CurrentLevel.Get(), 6);

    // Unlike 9, environment 5 has an entry, but the scene it names is missing. The second attempt
    // shows that the failure is reported again and does not block later loads.
    GameManager::EnvironmentId.Set(5);
    for (int attempt = 0; attempt < 2; ++attempt) {
        GameManager::Hub().LoadLevel(1);
        AwaitLevel();
        EXPECT_TRUE(TakeError("Environment 5 of \"Common/Environments\" names the scene 'Missing', and there is no"));
    }
}

TEST_F(LevelLoad, NeitherAPauseNorAPendingOneFreezesWhatFollows) {
    Launch();
    Game().Pause();
    // Resumed before the pause has taken hold: the pending pause must be called off, or the scale
    // would be 0 a second later.
    Game().ResumeTime();
    Run(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);

    Game().Pause();
    Run(1.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    Game().RestartGame();
    // This wait is itself the check: the restart has to get through although it began with time
    // standing still.
    AwaitLevel();
}

TEST_F(LevelLoad, TheNightLightsTheTorchAndAStraySavedGunGivesTheNearest) {
    std::string key;
    PlayerBridge::OnLoadItem.Add(&listener, [&](const std::string& asked) { key = asked; });
    GameManager::EnvironmentId.Set(4);
    GameManager::SavedCurrentGunIndex.Set(99);
    Launch();

    EXPECT_TRUE(IsShown("Torch"));
    // The saved index 99 is out of range and is brought to 14, the nearest gun. That gun has no
    // entry, which is reported, and the item with the key "Slot 3" is asked for all the same.
    EXPECT_EQ(Game().CurrentGunIndex, 14);
    EXPECT_EQ(key, "Slot 3");
    EXPECT_TRUE(TakeError("no entry for gun 14"));
}

TEST_F(LevelLoad, AStopPointWakesItsZombiesOnceAndInOrder) {
    LaunchAt(6);
    EnemyEvents::OnAIActivation.Add(&listener, [&](int id) { heard.push_back(std::to_string(id)); });
    // The trigger is 1 deep around z = 5, so it covers 4.5 to 5.5; the player runs on past 8 and
    // has left it again before the ids are compared.
    Spawn(R"({ "position": [0, 1, 5], "layer": "Zombie Attack", "components": {
      "BoxCollider": { "isTrigger": true, "size": [12, 4, 1] }, "LevelTrigger": { "activateAis": [2, 99] } } })");

    Game().StartMovement();
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 8.0f; }));
    EXPECT_THAT(heard, ElementsAre("2", "99"));
}

TEST_F(LevelLoad, TheGameplaySceneAlsoRunsWithoutTheLoadingScenesServices) {
    GameManager::CurrentLevel.Set(6);
    Scenes::Load("Gameplay");
    AwaitLevel();
    Win();
    // No rewarded ad pays out in this setup, so Claim adds nothing and must not block Next, which
    // pays the plain 4.
    Click("Claim");
    Click("Next");
    AwaitLevel();
    EXPECT_EQ(GameManager::StorageCash.Get(), 4);
}

} // namespace
