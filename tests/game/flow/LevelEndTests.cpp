/*
 * Plays levels through to a win or a loss and checks what follows: the panels shown, the progress
 * and cash kept, the ads counted and the analytics lines logged. The tests launch at a chosen
 * level, bring about the end by kills, a boss, a walk or a defeat, and then click through the
 * panels. AwaitLevel has to come before anything is read from the next level, because loading
 * takes several frames. Levels, cash and counters live in the GameManager's static values, so some
 * tests set these before launching.
 */
#include "GameFlowTest.h"
#include "engine/objects/Scenes.h"
#include "engine/services/StandInAds.h"
#include "game/enemies/EnemyController.h"
#include "game/levels/LevelManager.h"

#include <set>

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace {

class LevelEnd : public GameFlowTest {
protected:
    static int Shown(AdKind kind) { return Service<StandInAds>().ShownCount(kind); }

    // The boss is made by overriding one field of the ordinary zombie template, and a single hit
    // of 1000 with no attacker given is meant to finish it.
    void KillABoss() {
        Spawn(
            R"({ "$extends": "Zombie", "position": [0, 0, 20], "components": { "EnemyController": { "isBoss": true } } })")
            ->GetComponent<EnemyController>()
            ->Hit(nullptr, {}, 1000.0f);
    }

    /// Level 2 is won, and a second win on top of that changes nothing.
    void ExpectOneWin() {
        // The panel comes some time after the win, hence the wait. A failed ASSERT leaves this
        // helper alone, and the calling test goes on with its next line.
        ASSERT_TRUE(RunUntil([this] { return IsShown("Complete"); }));
        GameManager::Hub().GameplayCompleted(true);
        // The two seconds give a wrongly accepted second win time to show up in the values and log
        // counts below.
        Run(2.0f);
        EXPECT_EQ(GameManager::CurrentLevel.Get(), 3);
        // The level's id and its running number are separate: level 2 was launched, yet it is
        // logged as number 1, so a win moves the id from 2 to 3 and the number from 1 to 2.
        EXPECT_EQ(GameManager::CurrentLevelNumber.Get(), 2);
        EXPECT_EQ(LogCount("progression complete LevelNo1"), 1);
        EXPECT_EQ(LogCount("level_up success=1 level=1"), 1);
    }
};

TEST_F(LevelEnd, IsWonByKills) {
    LaunchAt(2);
    KillZombies();
    ExpectOneWin();
}

TEST_F(LevelEnd, IsWonByTheBoss) {
    LaunchAt(2);
    KillABoss();
    ExpectOneWin();
}

TEST_F(LevelEnd, IsWonByWalkingIntoTheStoppingTrigger) {
    LaunchAt(2);
    Game().StartMovement();
    ExpectOneWin();
    EXPECT_NEAR(Player().Position().z, 12.0f, 1.5f);
}

TEST_F(LevelEnd, IsLostRevivedAndLostAgain) {
    LaunchAt(6);
    GameManager::Hub().GameplayStarted();
    Lose();
    // A loss freezes time until the player chooses, and a revive has to set the scale back to 1.
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FALSE(IsShown("Weapon UI"));

    Click("Revive");
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(PlayerEvents::IsDead());
    // With nothing in the way, the step back after a revive ends at z = -8; the test with the
    // crates shows it cut short.
    EXPECT_NEAR(Player().Position().z, -8.0f, 0.1f);
    EXPECT_TRUE(IsShown("Weapon UI"));
    EXPECT_FALSE(IsShown("Revive Panel"));

    Lose();
    Click("Refuse");
    EXPECT_EQ(Shown(AdKind::Interstitial), 1);
    // There were two losses but one level_end line: the loss that was revived does not count as an
    // end of the level.
    EXPECT_EQ(LogCount("level_end success=0 level=1"), 1);

    Click("Retry");
    AwaitLevel();
    EXPECT_FALSE(PlayerEvents::IsDead());
    EXPECT_EQ(GameManager::CurrentLevel.Get(), 6);
}

TEST_F(LevelEnd, ARevivedPlayerStepsBackPastZombiesButNoFurtherThanAnObstacle) {
    LaunchAt(6);
    GameManager::Hub().GameplayStarted();
    // The capsule reaches from z = -2.05 to -0.95, between the player and the crates, so a step
    // back that stopped at zombies would end in front of it.
    Spawn(R"({ "name": "Zombie", "layer": "Zombie", "position": [0, 0, -1.5],
               "components": { "CapsuleCollider": { "center": [0, 1.25, 0], "radius": 0.55, "height": 2.5 } } })");
    Spawn(R"({ "name": "Crates", "layer": "Walls", "position": [0, 1, -4],
               "components": { "BoxCollider": { "size": [4, 2, 1] } } })");
    Lose();
    Click("Revive");
    // The crates are 1 deep around z = -4, so their near face is at -3.5; the player stops 0.48
    // before it, at about -3.02.
    EXPECT_NEAR(Player().Position().z, -3.5f + 0.48f, 0.05f);
}

TEST_F(LevelEnd, ABossThatFallsBehindTheRevivePanelStillWins) {
    LaunchAt(6);
    Lose();
    // The boss falls while the panel is up and the player is dead, so the win must be kept until
    // the revive instead of being dropped.
    KillABoss();
    Click("Revive");
    EXPECT_TRUE(RunUntil([this] { return IsShown("Complete"); }));
}

TEST_F(LevelEnd, AFailedOrSkippedAdRevivesNobodyAndTheCountdownRunsOut) {
    LaunchAt(6);
    Lose();
    // The second round clicks the same button again, so a skipped ad must leave the panel usable.
    for (const AdOutcome outcome : {AdOutcome::Skipped, AdOutcome::FailsToOpen}) {
        Service<StandInAds>().outcome = outcome;
        Click("Revive");
        EXPECT_TRUE(PlayerEvents::IsDead());
        EXPECT_EQ(Time::Scale(), 0.0f);
    }
    EXPECT_TRUE(TakeError("Rewarded ad failed to open full screen content with error : "));

    // Time::Scale() was still 0 at the last check, so the countdown must not depend on scaled
    // time.
    Run(5.0f);
    EXPECT_FALSE(IsShown("Revive"));
    EXPECT_TRUE(IsShown("Too Late"));
}

TEST_F(LevelEnd, SavedCashOutOfRangeComesBackWithinIt) {
    GameManager::StorageCash.Set(-500);
    LaunchAt(5);
    EXPECT_EQ(GameManager::StorageCash.Get(), 0);

    // A plain win on this level pays 4, as the next test shows, so adding it to INT_MAX - 1 would
    // overflow; the sum has to stop at INT_MAX.
    GameManager::StorageCash.Set(INT_MAX - 1);
    Win();
    Click("Next");
    AwaitLevel();
    EXPECT_EQ(GameManager::StorageCash.Get(), INT_MAX);
}

TEST_F(LevelEnd, AWinPaysOnceAndLeadsOnOnce) {
    // One way of clicking through the win panel, and the cash and ads it must lead to.
    struct Case {
        std::vector<std::string_view> clicks;
        int cash;
        int rewardedAds;
        int interstitials;
    };
    LaunchAt(5);
    int loads = 0;
    // Added after the launch, so the first load is not counted.
    GameManager::Hub().OnLevelLoad.Add(&Game(), [&] { ++loads; });

    // Two kills, and the needle stands at three.
    for (const Case& each : {Case{{"Next", "Next", "Claim"}, 4, 0, 1}, Case{{"Claim", "Claim", "Next"}, 12, 1, 0}}) {
        // Shown gives a running total, so the interstitials of this round are a difference. The
        // rewarded total can be compared directly, as the first round adds none.
        const int interstitials = Shown(AdKind::Interstitial);
        GameManager::StorageCash.Set(0);
        loads = 0;
        Win();
        for (const std::string_view button : each.clicks) {
            Click(button);
        }
        AwaitLevel();

        EXPECT_EQ(GameManager::StorageCash.Get(), each.cash);
        EXPECT_EQ(TextOf("Cash"), fmt::format("{}K", each.cash));
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(Shown(AdKind::Rewarded), each.rewardedAds);
        EXPECT_EQ(Shown(AdKind::Interstitial) - interstitials, each.interstitials);
    }
}

TEST_F(LevelEnd, ARestartRightAfterAWinDoesNotBringItsPanelIntoTheReplay) {
    LaunchAt(2);
    KillZombies();
    // The restart comes before the panel has had time to appear, so the pending win must be
    // dropped along with its progress: the level stays 2.
    Game().RestartGame();
    AwaitLevel();
    EXPECT_FALSE(IsShown("Complete"));
    EXPECT_EQ(GameManager::CurrentLevel.Get(), 2);
}

TEST_F(LevelEnd, FifteenWinsRotateTheEnvironmentsAndEndInRandomPlay) {
    const std::array<std::string, 3> scenes{"One", "Two", "Three"};
    std::set<int> drawn;
    Launch();
    for (int wins = 1; wins <= 15; ++wins) {
        SCOPED_TRACE(wins);
        Win();
        EXPECT_EQ(IsShown("Rate Us"), wins % 5 == 0);
        // Hidden by hand, so that the panel raised by win 5 cannot be taken for one raised by win
        // 6.
        Find("Rate Us")->SetActive(false);
        Click("Next");
        AwaitLevel();

        const int level = Game().GetLevelManager()->LastLoadedLevelData()->id;
        // Wins 1 to 5 lead to levels 2 to 6 in order. From win 6 on the level is drawn at random,
        // and the ten draws are gathered for the check at the end.
        if (wins < 6) {
            EXPECT_EQ(level, wins + 1);
        } else {
            drawn.insert(level);
        }
        EXPECT_EQ(TextOf("Level"), fmt::format("Level-{}", wins + 1));
        // The environment changes after five wins: wins 1 to 4 give One, 5 to 9 Two, 10 to 14
        // Three, and win 15 comes round to One, since 15 / 5 % 3 is 0.
        EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("Gameplay", scenes[wins / 5 % 3]));
        // The first three wins are free of interstitials; win 4 brings the first, and win 15 the
        // twelfth.
        EXPECT_EQ(Shown(AdKind::Interstitial), std::max(wins - 3, 0));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(5, 6));
}

TEST_F(LevelEnd, ProgressSurvivesARestart) {
    // Four passed levels and the win below make five, which is where the environment changes to
    // Two.
    GameManager::PassedLevels.Set(4);
    GameManager::StorageCash.Set(10);
    LaunchAt(5);
    EXPECT_TRUE(IsShown("Tutorial 5"));
    Click("Gun Card/Buy");
    Win();
    Click("Next");

    Restart();
    Launch();
    EXPECT_EQ(Game().GetLevelManager()->LastLoadedLevelData()->id, 6);
    EXPECT_EQ(Game().CurrentGunIndex, 1);
    EXPECT_EQ(GameManager::UpgradeXpCost.Get(), 3000);
    // The purchase uses up the 10 that were saved, and the win then adds 4.
    EXPECT_EQ(TextOf("Cash"), "4K");
    EXPECT_EQ(TextOf("Level"), "Level-2");
    EXPECT_TRUE(Scenes::IsLoaded("Two"));
}

} // namespace
