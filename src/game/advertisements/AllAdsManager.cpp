/*
 * Lets a scene's controls reach the AdmobManager, and makes the scene's own requests when it is
 * created. Calls go through Ask or AdmobManager's static functions, which do nothing without an
 * instance. EnableAdCalling, a separate component, shows an interstitial whenever it is enabled
 * from a certain level on.
 */
#include "game/advertisements/AllAdsManager.h"

#include "game/advertisements/AdmobManager.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr int FirstLevelWithAdCalls = 4;

void Ask(void (AdmobManager::*request)()) {
    if (AdmobManager* ads = AdmobManager::Instance().Get()) {
        (ads->*request)();
    }
}

} // namespace

void AllAdsManager::Describe(TypeBuilder<AllAdsManager>& type) {
    type.Field("showBanner", &AllAdsManager::showBanner)
        .Field("hideBanner", &AllAdsManager::hideBanner)
        .Field("showAdmobInterStitial", &AllAdsManager::showAdmobInterStitial)
        .Field("streamingObj", &AllAdsManager::streamingObj)
        .Method("AdmobAdsRewardedLoad", &AllAdsManager::AdmobAdsRewardedLoad)
        .Method("AdmobAdsRewardedShow", &AllAdsManager::AdmobAdsRewardedShow)
        .Method("AdmobAdsInterstitialLoad", &AllAdsManager::AdmobAdsInterstitialLoad)
        .Method("AdmobAdsInterstitialShow", &AllAdsManager::AdmobAdsInterstitialShow)
        .Method("AdmobAdsAppOpenAdLoad", &AllAdsManager::AdmobAdsAppOpenAdLoad)
        .Method("AdmobAdsAppOpenAdShow", &AllAdsManager::AdmobAdsAppOpenAdShow)
        .Method("RateMyApp", &AllAdsManager::RateMyApp);
}

void AllAdsManager::OnCreate() {
    // Only the first becomes the instance, but the switches below are obeyed for each one created.
    if (!Instance()) {
        instance = this;
    }
    if (AdmobManager::AreAdsRemoved()) {
        return;
    }
    if (showBanner) {
        // Has an effect only once AdmobManager has a banner view, which it first makes in its
        // OnStart.
        Ask(&AdmobManager::ShowBanner);
    }
    // Comes after showing, so with both switches on the banner ends up hidden.
    if (hideBanner) {
        Ask(&AdmobManager::HideBanner);
    }
    if (showAdmobInterStitial) {
        AdmobManager::Interrupt();
    }
}

void AllAdsManager::AdmobAdsRewardedLoad() {
    Ask(&AdmobManager::LoadAdmobRewardedAd);
}

void AllAdsManager::AdmobAdsRewardedShow() {
    // Pays nothing, as PleaseRewardPlayer has no case for `tmp`; it also replaces a reward type
    // chosen earlier.
    AdmobManager::OfferReward(AdmobManager::RewardType::tmp);
}

void AllAdsManager::AdmobAdsInterstitialLoad() {
    Ask(&AdmobManager::LoadAdmobInterstitialAd);
}

void AllAdsManager::AdmobAdsInterstitialShow() {
    AdmobManager::Interrupt();
}

void AllAdsManager::AdmobAdsAppOpenAdLoad() {
    Ask(&AdmobManager::LoadAdmobAppOpenAd);
}

void AllAdsManager::AdmobAdsAppOpenAdShow() {
    Ask(&AdmobManager::ShowAdmobAppOpenAd);
}

void EnableAdCalling::OnEnable() {
    // The limit itself counts: level 3 shows nothing, level 4 does.
    if (GameManager::CurrentLevel >= FirstLevelWithAdCalls) {
        AdmobManager::Interrupt();
    }
}

} // namespace Gravelhorn::Scripts
