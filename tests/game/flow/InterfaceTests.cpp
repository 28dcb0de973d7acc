/*
 * Checks the parts of the interface that follow the game's state: bars, tutorial pointers, the
 * cooldown picture, weapon loading, advertisements and pausing. Most tests launch the miniature
 * game and spawn the extra component they need, while the cooldown and banner tests do without a
 * launch. Changes are made through shared static values and events, then the world is stepped so
 * that components can react. Many cases sit at an edge, such as a total of zero, a missing target
 * or an index below the table.
 */
#include "GameFlowTest.h"
#include "engine/services/StandInAds.h"
#include "engine/ui/Image.h"
#include "game/advertisements/AdmobManager.h"
#include "game/bridge/PlayerCustomSettings.h"
#include "game/tutorials/Tutorial.h"
#include "weapons/reloading/AmmoSystem.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using TarnwickFPSRuntime::WeaponModules::AmmoSystem;

namespace {

class GameInterface : public GameFlowTest {
protected:
    float FillOf(std::string_view path) const { return Get<Image>(path)->FillAmount(); }

    // Given as the owner when a test subscribes to an event.
    Object listener;
};

// 2 rounds of 10 fill 0.2, and 500 points fill a third, which means a cost of 1500. A total of
// zero must give an empty bar instead of a division by zero. The last gun, index 14, shows "Max"
// and a full bar even though the cost is still 0.
TEST_F(GameInterface, BarsShowTheirShareAndAreEmptyWithoutATotal) {
    Launch();
    Spawn(R"({ "name": "Bars", "children": [
      { "name": "Rank", "components": { "Text": {} } },
      { "name": "Xp", "components": { "Image": {}, "XpHolder": { "xpText": "@Rank", "fillImage": "@." } } } ] })");
    Step();
    Get<AmmoSystem>("Gun")->SetAmmoCount(2);
    GameManager::CurrentXp.Set(500);
    PlayerEvents::UpdateXp();
    Step();
    EXPECT_FLOAT_EQ(FillOf("Rounds"), 0.2f);
    EXPECT_FLOAT_EQ(FillOf("Xp"), 1.0f / 3.0f);

    Get<AmmoSystem>("Gun")->SetMaxAmmoCount(0);
    GameManager::UpgradeXpCost.Set(0);
    PlayerEvents::UpdateXp();
    Step();
    EXPECT_EQ(FillOf("Rounds"), 0.0f);
    EXPECT_EQ(FillOf("Xp"), 0.0f);

    Game().CurrentGunIndex = 14;
    PlayerEvents::UpdateXp();
    EXPECT_EQ(TextOf("Bars/Rank"), "Max");
    EXPECT_EQ(FillOf("Xp"), 1.0f);
}

TEST_F(GameInterface, ARouteWithoutStopPointsAnswersWithNothing) {
    Launch();
    std::vector<float> progress;
    // Subscribed before InitLevelHandler, so that the single report of 0 is caught. The two calls
    // after it must add no further value, and removing an enemy must not take the remaining count
    // below 0.
    GameManager::Hub().OnSetProgressionValue.Add(&listener, [&](float value) { progress.push_back(value); });
    PlayerEvents::InitLevelHandler();
    PlayerEvents::RemoveEnemy();
    PlayerEvents::SetNextLevelTrigger();

    EXPECT_THAT(progress, testing::ElementsAre(0.0f));
    EXPECT_FALSE(PlayerEvents::HasNextLevelTrigger());
    EXPECT_EQ(PlayerEvents::GetRemainingEnemies(), 0);
}

TEST_F(GameInterface, ATutorialPointerGoesWithTheFirstKillOrWithItsTarget) {
    WriteAsset("Pointer", R"({ "components": { "Image": {}, "UiToWorldPos": {},
      "TutorialTarget": { "uiToWorldPos": "@.", "img": "@." } } })");
    Launch();
    // Steps before counting, so that a pointer just created or destroyed is already reflected.
    const auto pointers = [this] {
        Step(2);
        return FindComponents<TutorialTarget>().size();
    };
    const Ref<SceneObject> target = Spawn(R"({ "components": { "Tutorial": { "tutorialPrefab": "Pointer" } } })");
    EXPECT_EQ(pointers(), 1u);
    target->SetActive(false);
    EXPECT_EQ(pointers(), 0u);

    target->SetActive(true);
    EXPECT_EQ(pointers(), 1u);
    KillZombies();
    EXPECT_EQ(pointers(), 0u);
}

// A fill of 0.75 after one second means a run of four. Once it ends the picture hides itself with
// its fill back at 1, ready for the next use.
TEST_F(GameInterface, TheCooldownPictureRunsDownAndMayGoInMidRun) {
    const Ref<SceneObject> picture = Spawn(R"({ "name": "Fuse", "components": { "Image": {}, "FadeBomb": {} } })");
    Run(1.0f);
    EXPECT_NEAR(FillOf("Fuse"), 0.75f, 0.02f);
    Run(3.1f);
    EXPECT_FALSE(IsShown("Fuse"));
    EXPECT_EQ(FillOf("Fuse"), 1.0f);

    picture->SetActive(true);
    Run(1.0f);
    Destroy(picture);
    Run(4.0f); // A tween left behind would log an error.
}

// The scene's key table starts at id 0, so -1 has no entry. The error must be logged and no load
// requested.
TEST_F(GameInterface, AGunBelowTheWholeKeyTableLoadsNothing) {
    Launch();
    int requests = 0;
    PlayerBridge::OnLoadItem.AddIgnoringArguments(listener, [&] { ++requests; });
    Game().CurrentGunIndex = -1;
    Get<PlayerCustomSettings>("Player")->LoadWeapon();
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(TakeError("no entry for gun -1"));
}

TEST_F(GameInterface, AdsNeedNeitherABannerNorAGrenadeButtonAndAreReplacedOnce) {
    // Launch normally sets this outcome, but this test runs without the game's scenes and so
    // without a grenade button.
    Service<StandInAds>().outcome = AdOutcome::Watched;
    Spawn(R"({ "components": { "AdmobManager": { "isLoadAdmobRewarded": true } } })");
    Spawn(R"({ "components": { "AllAdsManager": { "showBanner": true, "hideBanner": true } } })");
    Step(5);
    AdmobManager::OfferReward(AdmobManager::RewardType::Grenade);
    Step(10);
    EXPECT_EQ(LogCount("Rewarded ad rewarded the user."), 1);
    // One load at the start and one replacement after the showing; the ten steps leave time for a
    // surplus load to appear.
    EXPECT_EQ(LogCount("Loading the rewarded ad."), 2);
}

TEST_F(GameInterface, ALoadAfterTheHubsPauseLetsThePlayerWalkAgain) {
    LaunchAt(6);
    Spawn(R"({ "components": { "TimeController": {} } })");
    GameManager::Hub().PauseGame();
    Game().RestartGame();
    AwaitLevel();
    Game().StartMovement();
    // The player starts at z = 2 and must pass 5, well short of the finish at 12. A pause that
    // outlived the restart would leave the player standing.
    EXPECT_TRUE(RunUntil([this] { return Player().Position().z > 5.0f; }));
}

} // namespace
