/*
 * Checks the on-screen statistics by running "stats" lines through the console's shell and reading
 * the texts they produce. The tests set the frame time themselves, which makes the expected
 * figures exact.
 */
#include "core/stats/GameStatsAnalyst.h"

#include "core/console/Console.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

class WatchedWalker final : public Component, public IPlayerStats, public IAgentStats {
    PlayerStats GetPlayerStats() const override {
        // 1.26 must be shown as 1.3, and -0.01 as 0.0 without a minus sign.
        return {2.5f, {0, 1}, {1.26f, -0.01f, 2}, "Walking", true, true, false};
    }
    // The velocity (3, 0, 4) has length 5, which the table must show as the speed.
    AgentStats GetAgentStats() const override { return {{3, 0, 4}, "Patrol"}; }
};

class GameStatsAnalystTest : public WorldTest {
protected:
    // No Console component exists in these tests, so the commands have to be registered by hand.
    GameStatsAnalystTest() { CommandLine::Console::Shell().RegisterCommands(); }

    static void Stats(const std::string& options) { CommandLine::Console::Shell().Run("stats " + options); }
    std::string TextOf(std::string_view path) const { return Get<Text>(path)->GetText(); }
};

TEST_F(GameStatsAnalystTest, CountersRefreshAtTheirInterval) {
    Stats("fps gpu_time system_refresh(0.5)");
    // A frame time of zero has no rate, so dashes stand in for a division by zero.
    frameTime = 0.0f;
    Step();
    EXPECT_EQ(TextOf("FPS/Count"), "---");

    frameTime = 0.02f;
    Step();
    EXPECT_EQ(TextOf("FPS/Count"), "50");
    EXPECT_EQ(TextOf("GPU Time/Ms"), "2ms");
    frameTime = 0.03f;
    // After 0.4 seconds the interval of 0.5 has not passed and the old 50 stays. At 0.6 it has,
    // and 1 / 0.03 shows as 33.
    Run(0.4f);
    EXPECT_EQ(TextOf("FPS/Count"), "50");
    Run(0.2f);
    EXPECT_EQ(TextOf("FPS/Count"), "33");

    frameTime = 1.0f / 60.0f;
    Run(3.0f);
    EXPECT_EQ(TextOf("GPU Time/Ms"), "16.67ms");
    Stats("-fps");
    EXPECT_FALSE(Find("FPS")->IsActiveSelf());
}

TEST_F(GameStatsAnalystTest, TablesFollowWhoeverIsThere) {
    Stats("controller");
    // With nobody to supply player figures, the table stays hidden.
    EXPECT_FALSE(Find("Controller")->IsActiveSelf());

    const Ref<SceneObject> walker = CreateObject("Guard");
    walker->AddComponent<WatchedWalker>();
    Stats("controller AI(Guard)");
    Step();
    EXPECT_EQ(TextOf("Controller/Values"), ":2.5\n:(0.0, 1.0)\n:(1.3, 0.0, 2.0)\n:Walking\n:True\n:True\n:False");
    EXPECT_EQ(TextOf("AI Controller/Values"), ":5\n:(3.0, 0.0, 4.0)\n:Patrol");

    // Once its target is destroyed, the agent table must survive further frames, and it stays
    // visible.
    Destroy(walker);
    Step(2);
    EXPECT_TRUE(Find("AI Controller")->IsActiveSelf());
}

} // namespace
