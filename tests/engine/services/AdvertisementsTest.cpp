#include "engine/input/InputFeed.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/Screen.h"
#include "engine/services/StandInAds.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class AdvertisementsTest : public WorldTest {
protected:
    /// Loads an advertisement whose events are spelled out in `story`.
    std::shared_ptr<FullScreenAd> Load(AdKind kind) {
        std::shared_ptr<FullScreenAd> ad;
        Advertisements::Load(kind, "unit", game, [&](auto loaded, const std::string& error) {
            ad = std::move(loaded);
            story += error;
        });
        // The answer must not arrive during the call itself; it comes with the next step.
        EXPECT_FALSE(ad);
        Step();
        if (ad) {
            ad->OnOpened.Add(&game, [this] { story += "opened "; });
            ad->OnClicked.Add(&game, [this] { story += "clicked "; });
            ad->OnClosed.Add(&game, [this] { story += "closed "; });
            ad->OnFailedToOpen.Add(&game, [this] { story += "failed "; });
        }
        return ad;
    }

    void Show(const std::shared_ptr<FullScreenAd>& ad) {
        // The word depends on the time scale at that moment, so a reward paid while the game
        // stands still fails the comparison.
        ad->Show(game, [this](const AdReward&) { story += Time::Scale() > 0.0f ? "paid " : "paid while paused "; });
    }

    void PressClose() {
        InputFeed::Click(Ui::TouchPoint(*Get<UiRect>("Close")).value());
        Step(4);
    }

    StandInAds& ads = Service<StandInAds>();
    Object game;
    std::string story;
};

TEST_F(AdvertisementsTest, EveryOutcomeCanBeScripted) {
    const std::tuple<AdKind, AdOutcome, const char*> cases[] = {
        {AdKind::Rewarded, AdOutcome::Watched, "opened paid closed "},
        {AdKind::Rewarded, AdOutcome::Clicked, "opened clicked paid closed "},
        {AdKind::Rewarded, AdOutcome::Skipped, "opened closed "},
        {AdKind::Rewarded, AdOutcome::FailsToOpen, "failed "},
        {AdKind::Interstitial, AdOutcome::Watched, "opened closed "},
    };
    for (const auto& [kind, outcome, expected] : cases) {
        ads.outcome = outcome;
        Show(Load(kind));
        Step(2);
        // Empties the story as it is read, so each case starts from nothing.
        EXPECT_EQ(std::exchange(story, {}), expected);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
    // Of the four rewarded cases, the one that fails to open is not counted.
    EXPECT_EQ(ads.ShownCount(AdKind::Rewarded), 3);

    ads.loadError = "no fill";
    EXPECT_FALSE(Load(AdKind::AppOpen));
    EXPECT_EQ(story, "no fill");
}

TEST_F(AdvertisementsTest, OneShowsAtATimeAndEachOnlyOnce) {
    ads.outcome = AdOutcome::Watched;
    const auto first = Load(AdKind::Rewarded);
    const auto second = Load(AdKind::Rewarded);
    Show(first);
    Show(second);
    Step(2);
    EXPECT_FALSE(first->CanShow());
    Show(first);
    Step(2);
    // The first failure is the second advertisement, refused while the first is open; the last is
    // the first one, shown again after its use.
    EXPECT_EQ(story, "opened failed paid closed failed ");
}

TEST_F(AdvertisementsTest, ThePanelPausesTheGameAndPaysOnlyIfWatchedToTheEnd) {
    Time::SetScale(0.5f);
    Show(Load(AdKind::Rewarded));
    // The countdown must run on unscaled time, since the panel has stopped the game's. After 2.5 s
    // it still shows 1, and after 3.2 s the reward is due.
    Run(2.5f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(Get<Text>("Countdown")->GetText(), "1");
    PressClose();
    EXPECT_EQ(std::exchange(story, {}), "opened closed ");
    // Closing brings back the scale from before the panel, not simply 1.
    EXPECT_EQ(Time::Scale(), 0.5f);

    Show(Load(AdKind::Rewarded));
    Run(3.2f);
    PressClose();
    EXPECT_EQ(story, "opened paid closed ");
    EXPECT_FALSE(FindObject("AdPanel"));
}

TEST_F(AdvertisementsTest, ThePanelOutlastsASceneLoadAndAGameThatRestartsTime) {
    WriteAsset("Scenes/Empty", R"({"objects": []})");
    Time::SetScale(0.0f);
    Show(Load(AdKind::AppOpen));
    Step();
    Scenes::Load("Empty");
    // The game sets its own scale while the panel is up: time must stay stopped until the close,
    // and then take this value and not the earlier 0.
    Time::SetScale(1.0f);
    Step(2);
    EXPECT_EQ(Time::Delta(), 0.0f);
    PressClose();
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(AdvertisementsTest, TheBannerIsASlimStripThatTakesNoTouches) {
    std::optional<BannerAd> banner(std::in_place, "unit", BannerPlace::BottomCenter);
    banner->Load();
    // Hidden before the load completes, so the finished load must not make the banner appear.
    banner->Hide();
    Step(2);
    EXPECT_TRUE(Ui::ShownGraphics().empty());
    banner->Show();
    Step();
    const Rect strip = Get<UiRect>("Strip")->ScreenRect();
    EXPECT_NEAR(strip.y, 0.0f, 0.01f);
    // The upper bound is 90 units on a screen 1920 high, about 4.7 percent.
    EXPECT_THAT(strip.height / Screen::Size().y, testing::AllOf(testing::Gt(0.02f), testing::Le(90.0f / 1920.0f)));
    EXPECT_FALSE(Ui::GraphicAt(strip.Center()));
    banner.reset();
    Step();
    EXPECT_TRUE(Ui::ShownGraphics().empty());
}

} // namespace
} // namespace engine
