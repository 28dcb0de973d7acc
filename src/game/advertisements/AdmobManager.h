#pragma once

#include "game/advertisements/AdSlot.h"
#include "game/flow/Saved.h"

namespace Gravelhorn::Scripts {

/// The game's one door to the advertising service, for the whole run. It turns a watched advertisement into the reward
/// that was asked for, and decides when to ask for a rating.
class AdmobManager final : public engine::Component {
public:
    /// What a rewarded advertisement pays. The game has no use for some, which pay nothing.
    enum class RewardType {
        Video,
        Ammo,
        Grenade,
        Multiple,
        Level,
        Weapon,
        Player,
        Hunger,
        MultiplierReward,
        Revive,
        RewardedUpgradation,
        WeaponUpgradation,
        UpgradeWeaponAfterAd,
        tmp
    };
    using BannerPosition = engine::BannerPlace;
    friend engine::EnumNames NamesOf(RewardType) {
        return "Video Ammo Grenade Multiple Level Weapon Player Hunger MultiplierReward Revive RewardedUpgradation "
               "WeaponUpgradation UpgradeWeaponAfterAd tmp";
    }

    static void Describe(engine::TypeBuilder<AdmobManager>& type);

    /// The first one created. Empty in a run that skipped the loading scene.
    static engine::Ref<AdmobManager> Instance() { return *instance; }
    /// At 1, nothing is loaded or shown, so there are no rewards either.
    static constexpr Saved<int> RemoveAds{"RemoveAds", 0};
    static bool AreAdsRemoved() { return RemoveAds == 1; }

    /// Shows a rewarded advertisement that pays `type`. Does nothing without an instance.
    static void OfferReward(RewardType type);
    /// Shows an interstitial. Does nothing without an instance.
    static void Interrupt();

    void InitAdmobSdk();
    /// Chooses between the test units and the real ones.
    void AssignAdIds();

    void LoadAdmobBanner();
    void CreateBannerView();
    void DestroyBannerView();
    // Both do nothing before there is a view.
    void ShowBanner();
    void HideBanner();

    void LoadAdmobInterstitialAd() { _interstitialAd.Load(); }
    void ShowAdmobInterstitialAd() { _interstitialAd.Show(); }
    void LoadAdmobAppOpenAd() { appOpenAd.Load(); }
    void ShowAdmobAppOpenAd() { appOpenAd.Show(); }
    void LoadAdmobRewardedAd() { _rewardedAd.Load(); }
    /// If it is watched to its end, it pays whatever `rewardType` is by then.
    void ShowAdmobRewardedAd();

    void PleaseRewardPlayer(RewardType type);
    // For a scene's controls, to choose the reward before they show the advertisement.
    void MultiRewardedAdsOption1(RewardType type) { rewardType = type; }
    void MultiRewardedAdsOption2(RewardType type) { rewardType = type; }
    /// Counts a level-complete panel; every fifth of a run brings the rate-us panel.
    void ApplyForRateUs();

    RewardType rewardType = RewardType::Video;
    engine::Ref<engine::SceneObject> streamingObj; ///< Shown with the rate-us panel; without it there is no panel.
    std::string rateUsLink;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline engine::RunLong<engine::Ref<AdmobManager>> instance;

    bool isTestMode = false;
    std::string _admobBannerIdTest = "example.com/test/banner";
    std::string _admobInterstitialIdTest = "example.com/test/interstitial";
    std::string _admobRewardedIdTest = "example.com/test/rewarded";
    std::string _admobAppOpenIDTest = "example.com/test/app-open";
    std::string _admobBannerIdReal;
    std::string _admobInterstitialIdReal;
    std::string _admobRewardedIdReal;
    std::string _admobAppOpenIDReal;
    bool isAdmobBanner = false; ///< Without effect: the banner is always loaded.
    BannerPosition bannerPositions = BannerPosition::TopCenter;
    // The kinds to load at the start.
    bool isLoadAdmobInterstitial = false;
    bool isLoadAdmobRewarded = false;
    bool isLoadAdmobAppOpen = false;

    std::string _admobBannerId;
    std::optional<engine::BannerAd> _bannerView;
    AdSlot _interstitialAd{engine::AdKind::Interstitial};
    AdSlot _rewardedAd{engine::AdKind::Rewarded};
    AdSlot appOpenAd{engine::AdKind::AppOpen};
    int nnn = 0; ///< Level-complete panels since the last rate-us panel.
};

} // namespace Gravelhorn::Scripts
