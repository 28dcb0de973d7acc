/*
 * Exercises the analytics, haptics and link services through effects the engine can observe: log
 * lines, callbacks and events. Requests go to static functions, and the outcome is read from the
 * log, from a list filled by a callback, or from a counter in a small test device. Where an answer
 * is delayed, the world has to be stepped before it can be seen.
 */
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/Links.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using ServicesTest = WorldTest;

TEST_F(ServicesTest, ProgressionEventsWaitForInitialization) {
    ProgressionAnalytics::Send(ProgressionStatus::Start, "LevelNo7");
    EventAnalytics::Send(EventAnalytics::LevelUpEvent, {{"success", 1}, {EventAnalytics::LevelParameter, 7}});
    EXPECT_EQ(LogCount("Analytics: level_up success=1 level=7"), 1);
    // The early progression event is held back, not dropped. Once analytics are initialized it is
    // logged once, although Initialize runs twice.
    EXPECT_EQ(LogCount("LevelNo7"), 0);
    ProgressionAnalytics::Initialize();
    ProgressionAnalytics::Initialize();
    ProgressionAnalytics::Send(ProgressionStatus::Fail, "LevelNo7");
    EXPECT_EQ(LogCount("Analytics: progression start LevelNo7"), 1);
    EXPECT_EQ(LogCount("Analytics: progression fail LevelNo7"), 1);
}

TEST_F(ServicesTest, AnswersComeLaterAndOnlyToTheLiving) {
    std::vector<int> answers;
    const auto note = [&](int status) { answers.push_back(status); };
    Object living;
    EventAnalytics::ScriptedStatus = 3;
    EventAnalytics::CheckDependencies(living, note);
    {
        Object gone;
        // This owner dies before the answer is due, so its callback must not run; otherwise the
        // list would hold 3 twice.
        EventAnalytics::CheckDependencies(gone, note);
    }
    EXPECT_TRUE(answers.empty());
    Step(2);
    EXPECT_THAT(answers, testing::ElementsAre(3));
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
    Object browser;
    std::vector<std::string> opened;
    Links::OnOpen.Add(&browser, [&](const std::string& url) { opened.push_back(url); });
    // Refused here are an empty address, addresses without a host, another scheme, a leading
    // option, a space and a line break.
    for (const char* url : {"", "https://", "http:///etc", "file:///etc/passwd", "-x https://example.com",
                            "https://example.com/a b", "https://example.com\n"}) {
        EXPECT_FALSE(Links::Open(url)) << url;
    }
    EXPECT_TRUE(Links::Open("https://example.com/rate?app=1"));
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/rate?app=1"));
}

TEST_F(ServicesTest, HapticsNeedADeviceThatCanRumble) {
    struct Pad : RumbleDevice {
        bool CanRumble() const override { return able; }
        void Rumble(float, float) override { ++rumbles; }
        bool able = false;
        int rumbles = 0;
    } pad;
    // There is no device yet, so this call must simply do nothing.
    Haptics::PlayLightImpact();
    Haptics::Device = Ref<RumbleDevice>(pad);
    Haptics::PlayLightImpact();
    pad.able = true;
    Haptics::PlayLightImpact();
    EXPECT_EQ(pad.rumbles, 1);
}

} // namespace
} // namespace engine
