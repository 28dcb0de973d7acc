/*
 * Plays the miniature game and checks what cash, watched advertisements and grenades bring the
 * player. The tests launch the game with a chosen amount of cash, then press buttons or raise the
 * events behind them, and compare saved values, card texts and counters. Cash, gun index and
 * prices live in static saved settings that the game and the tests share, so a value set before
 * the launch is what the scenes start from. An advertisement needs several steps to run, which is
 * why Watch and Click step the world before a test looks at the outcome.
 */
#include "GameFlowTest.h"
#include "core/input/InputReceiver.h"
#include "engine/input/InputActionAsset.h"
#include "engine/services/StandInAds.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "game/advertisements/AdmobManager.h"
#include "game/bridge/GrenadeButton.h"
#include "game/economy/UpgradeCards.h"
#include "game/economy/Upgrades.h"
#include "weapons/reloading/AmmoSystem.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using TarnwickFPSRuntime::CoreModules::InputReceiver;
using TarnwickFPSRuntime::WeaponModules::AmmoSystem;
using RewardType = AdmobManager::RewardType;

namespace {

class Economy : public GameFlowTest {
protected:
    // Cash and level are saved before the scenes load. Level 6 lies above the menu's
    // minLevelToUnlock of 5, the level that concerns the gun and reward cards. The listener is
    // added last because Game() exists only once the gameplay scene is loaded.
    void LaunchWith(int cash) {
        GameManager::StorageCash.Set(cash);
        LaunchAt(6);
        InputReceiver::Asset()->FindAction("Quick Grenade")->OnPerformed.Add(&Game(), [this] { ++throws; });
    }
    void Watch(RewardType type) {
        AdmobManager::OfferReward(type);
        Step(5);
    }
    static int RewardedAds() { return Service<StandInAds>().ShownCount(AdKind::Rewarded); }
    // This is the capacity, not the rounds left. The scene gives the gun 10, so one upgrade by 5
    // reads 15.
    int Magazine() const { return Get<AmmoSystem>("Gun")->GetMaxAmmoCount(); }

    // Rises when the "Quick Grenade" input action is performed, so it counts throws that reached
    // the input and not presses of the button.
    int throws = 0;
};

// The amount is itself in thousands, so 999 reads "999K" and 1'000 of them make a million.
// Fractions are cut, not rounded: 1'999 gives "1M" and 2'500'000 gives "2.00B". A negative amount
// yields a fixed message.
TEST(CashText, CountsInThousands) {
    const std::pair<std::int64_t, std::string> cases[] = {{-1, "No Conversion Found"},
                                                          {0, "0K"},
                                                          {999, "999K"},
                                                          {1'999, "1M"},
                                                          {999'999, "999M"},
                                                          {2'500'000, "2.00B"},
                                                          {1'000'000'000, "1.00T"},
                                                          {7'000'000'000'000, "7.00TT"}};
    for (const auto& [cash, text] : cases) {
        EXPECT_EQ(GameManager::ConvertNumber(cash), text);
    }
}

// The first gun costs 10, so 69 leaves 59, one short of the next price of 60. That shortage brings
// up the "Free" button, which was hidden while the cash sufficed. The advertisement raises the
// saved index from 1 to 2 and leaves the cash alone.
TEST_F(Economy, AGunIsBoughtForCashAndThenOfferedForAnAd) {
    LaunchWith(69);
    EXPECT_FALSE(IsShown("Free"));
    Click("Gun Card/Buy");
    EXPECT_EQ(GameManager::StorageCash.Get(), 59);
    EXPECT_EQ(TextOf("Gun Card/Rank"), "Level-2");
    EXPECT_EQ(TextOf("Gun Card/Price"), "60K");
    EXPECT_EQ(Game().CurrentGunIndex, 1);

    Click("Free");
    EXPECT_EQ(GameManager::StorageCash.Get(), 59);
    EXPECT_EQ(GameManager::SavedCurrentGunIndex.Get(), 2);
    EXPECT_EQ(TextOf("Gun Card/Price"), "110K");
}

TEST_F(Economy, PastTheLastSavedGunNothingIsSoldOrAdvertised) {
    LaunchWith(0);
    // Index 14 is the last one. Cash is 0 here, the state in which an earlier gun would be offered
    // for an advertisement, so the hidden button must come from the index.
    GameManager::SavedCurrentGunIndex.Set(14);
    PlayerEvents::UpdateWeaponUI();
    Step(2);
    EXPECT_FALSE(IsShown("Free")) << "no advertisement is offered for it";
    // Called directly, because Click would fail on a hidden button. The handler itself has to
    // refuse, which the count of 0 rewarded advertisements confirms.
    Get<RewardedWeaponButton>("Gun Card")->UpgradeRewardedWeapon();
    GameManager::StorageCash.Set(100);
    PlayerEvents::UpdateWeaponUI();
    EXPECT_FALSE(Get<Button>("Gun Card/Buy")->IsInteractable()) << "nor is it sold";
    EXPECT_EQ(TextOf("Gun Card/Price"), "Max");
    // Raises the purchase behind the disabled button; cash of 100 and index 14 must both survive
    // it.
    PlayerEvents::UpgradeSavedWeapon();

    EXPECT_EQ(RewardedAds(), 0);
    EXPECT_EQ(GameManager::StorageCash.Get(), 100);
    EXPECT_EQ(GameManager::SavedCurrentGunIndex.Get(), 14);
}

// Prices start at 20 and rise by 50, so 18 purchases cost 18 * 20 + 50 * 153 = 8010 and leave
// 1990, with 20 + 18 * 50 = 920 as the next price. The level goes from 1 to 2.8. Adding a binary
// 0.1 again and again would gather rounding error, which the displayed text must not show.
TEST_F(Economy, TheRewardLevelRisesInExactTenths) {
    LaunchWith(10'000);
    EXPECT_EQ(TextOf("Reward Card/Rank"), "x1");
    for (int i = 0; i < 18; ++i) {
        Click("Reward Card/Buy");
    }
    EXPECT_EQ(TextOf("Reward Card/Rank"), "x2.8");
    EXPECT_EQ(TextOf("Reward Card/Price"), "920K");
    EXPECT_EQ(GameManager::StorageCash.Get(), 1990);
}

// The first upgrade costs 20 and doubles the price to 40. With the gun inactive the second call
// must charge nothing: 100 - 20 = 80 remains, where a second sale would leave 40.
TEST_F(Economy, AmmunitionIsSoldOnlyForAGunThatCanTakeIt) {
    LaunchWith(100);
    AmmoUpgradation::Instance()->UpgradeAmmo(5);
    EXPECT_EQ(Get<AmmoSystem>("Gun")->GetAmmoCount(), 15);
    EXPECT_EQ(AmmoUpgradation::AmmoUpgradationCost.Get(), 40);

    Find("Gun")->SetActive(false);
    AmmoUpgradation::Instance()->UpgradeAmmo(5);
    EXPECT_EQ(GameManager::StorageCash.Get(), 80);
}

// The revive and the multiplied claim have their own tests, with the end of a level.
TEST_F(Economy, EachRewardReachesItsHandlerAndNoOther) {
    LaunchWith(0);
    // The grenade button stays hidden until "Swipe" is switched off, and the Grenade reward needs
    // it.
    Find("Swipe")->SetActive(false);
    // Cash is 0, yet the magazine grows from 10 to 15; the steps that follow give the upgrade time
    // to arrive.
    AmmoUpgradation::Instance()->UpgradeAmmo(5);
    Step(5);
    using Gains = std::array<int, 4>;
    // Reads the four values afresh on every call, in the order magazine, throws, reward price,
    // saved gun index.
    const auto gains = [&] {
        return Gains{Magazine(), throws, RewardUpgradation::RewardUpgradationCost, GameManager::SavedCurrentGunIndex};
    };
    EXPECT_EQ(gains(), (Gains{15, 0, 20, 0}));

    // The rows are cumulative: each expects the gains of the rows before it plus its own, so a row
    // added or moved changes those below. RewardedUpgradation, for instance, lifts only the third
    // value, from 20 to 70. The last three types must leave these four values untouched.
    const std::pair<RewardType, Gains> steps[] = {{RewardType::Grenade, {15, 1, 20, 0}},
                                                  {RewardType::RewardedUpgradation, {15, 1, 70, 0}},
                                                  {RewardType::WeaponUpgradation, {15, 1, 70, 1}},
                                                  {RewardType::UpgradeWeaponAfterAd, {15, 1, 70, 2}},
                                                  {RewardType::Video, {15, 1, 70, 2}},
                                                  {RewardType::Weapon, {15, 1, 70, 2}},
                                                  {RewardType::tmp, {15, 1, 70, 2}}};
    for (const auto& [type, expected] : steps) {
        Watch(type);
        EXPECT_EQ(gains(), expected) << static_cast<int>(type);
    }
    EXPECT_EQ(GameManager::StorageCash.Get(), 0);
}

TEST_F(Economy, AdsThatFailOrAreRemovedPayNothingAndBlockNothing) {
    LaunchWith(0);
    StandInAds& ads = Service<StandInAds>();
    // The load error strikes the replacement, not the advertisement already loaded during the
    // launch. That one is shown, skipped and unpaid, and then the next load fails.
    ads.outcome = AdOutcome::Skipped;
    ads.loadError = "No fill";
    Watch(RewardType::WeaponUpgradation);
    EXPECT_TRUE(TakeError("Rewarded ad failed to load an ad with error : No fill"));

    ads.outcome = AdOutcome::Watched;
    // Nothing is loaded now, so even a willing viewer gets only the log line.
    Watch(RewardType::WeaponUpgradation);
    EXPECT_EQ(LogCount("No rewarded ad is available"), 1);

    ads.loadError.clear();
    AdmobManager::Instance()->LoadAdmobRewardedAd();
    Step(5);
    // An advertisement is loaded again, but removal keeps it from being shown. The index of 0
    // checked below covers all three unpaid attempts, and a time scale of 1 shows that the game
    // was not left paused.
    AdmobManager::RemoveAds.Set(1);
    Watch(RewardType::WeaponUpgradation);
    EXPECT_EQ(GameManager::SavedCurrentGunIndex.Get(), 0);
    EXPECT_EQ(Time::Scale(), 1.0f);

    AdmobManager::RemoveAds.Set(0);
    // With removal undone the same offer pays, so the earlier refusals left nothing stuck.
    Watch(RewardType::WeaponUpgradation);
    EXPECT_EQ(GameManager::SavedCurrentGunIndex.Get(), 1);
}

TEST_F(Economy, TheGrenadeButtonThrowsItsStockAndThenOnlyForAWatchedAd) {
    LaunchWith(0);
    EXPECT_FALSE(IsShown("Grenade"));
    Find("Swipe")->SetActive(false);

    Click("Grenade");
    Click("Grenade");
    EXPECT_EQ(throws, 1) << "It is cooling down.";
    // The scene sets timeAfterEnable to 1, so 1.1 is just long enough for the button to be ready
    // again.
    Run(1.1f);
    Click("Grenade");
    Run(1.1f);
    Service<StandInAds>().outcome = AdOutcome::Skipped;
    Click("Grenade");
    EXPECT_EQ(throws, 2);

    Service<StandInAds>().outcome = AdOutcome::Watched;
    // No wait separates this click from the skipped one, so a skipped advertisement must not start
    // the cooldown.
    Click("Grenade");
    EXPECT_EQ(throws, 3);
    // The count is allowed to fall below zero.
    EXPECT_EQ(GrenadeTimer::Instance()->GrenadeCount, -2);
}

// Clicking the tutorial starts the play, but the grenade button's picture stays disabled until
// about four seconds later, when it also stands at its final position. The test reads the Image
// component's own flag, not whether the object is active.
TEST_F(Economy, TheGrenadeTutorialStopsTimeAndHandsTheButtonOverLater) {
    LaunchAt(4);
    GameManager::Hub().EnableLevel4Tutorial();
    EXPECT_EQ(Time::Scale(), 0.0f);

    Click("Tutorial 4");
    EXPECT_TRUE(Game().GameplayStarted);
    EXPECT_FALSE(Get<Image>("Grenade")->IsEnabled());
    Run(4.1f);
    EXPECT_TRUE(Get<Image>("Grenade")->IsEnabled());
    EXPECT_EQ(Get<UiRect>("Grenade")->AnchoredPosition(), Vec2(-70, 0));

    // Left open, so that the run ends on it.
    GameManager::Hub().EnableLevel4Tutorial();
}

} // namespace
