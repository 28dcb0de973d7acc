/*
 * Owns the banner and one slot for each full-screen kind, and pays out rewards. OnCreate claims
 * the instance and starts the service; OnStart then sets the unit ids and loads what is switched
 * on. For a reward, `rewardType` is set first, the rewarded slot shows its advertisement, and the
 * callback passes the type to PleaseRewardPlayer, which calls the game object concerned. The slots
 * reload themselves after showing, so this class loads them only at the start or on request.
 */
#include "game/advertisements/AdmobManager.h"

#include "game/bridge/GrenadeButton.h"
#include "game/economy/UpgradeCards.h"
#include "game/economy/Upgrades.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

// In calls of ApplyForRateUs.
constexpr int WinsPerRateUs = 5;

// Calls a payment on its receiver, or does nothing if there is none at the moment, in which case
// the reward is lost.
template <class T>
void PayTo(Ref<T> receiver, void (T::*pay)()) {
    if (receiver) {
        (receiver.Get()->*pay)();
    }
}

} // namespace

void AdmobManager::Describe(TypeBuilder<AdmobManager>& type) {
    type.Field("isTestMode", &AdmobManager::isTestMode)
        .Field("_admobBannerIdTest", &AdmobManager::_admobBannerIdTest)
        .Field("_admobInterstitialIdTest", &AdmobManager::_admobInterstitialIdTest)
        .Field("_admobRewardedIdTest", &AdmobManager::_admobRewardedIdTest)
        .Field("_admobAppOpenIDTest", &AdmobManager::_admobAppOpenIDTest)
        .Field("_admobBannerIdReal", &AdmobManager::_admobBannerIdReal)
        .Field("_admobInterstitialIdReal", &AdmobManager::_admobInterstitialIdReal)
        .Field("_admobRewardedIdReal", &AdmobManager::_admobRewardedIdReal)
        .Field("_admobAppOpenIDReal", &AdmobManager::_admobAppOpenIDReal)
        .Field("isAdmobBanner", &AdmobManager::isAdmobBanner)
        .Field("bannerPositions", &AdmobManager::bannerPositions)
        .Field("isLoadAdmobInterstitial", &AdmobManager::isLoadAdmobInterstitial)
        .Field("isLoadAdmobRewarded", &AdmobManager::isLoadAdmobRewarded)
        .Field("isLoadAdmobAppOpen", &AdmobManager::isLoadAdmobAppOpen)
        .Field("rewardType", &AdmobManager::rewardType)
        .Field("streamingObj", &AdmobManager::streamingObj)
        .Field("rateUsLink", &AdmobManager::rateUsLink);
    type.Method("LoadAdmobBanner", &AdmobManager::LoadAdmobBanner)
        .Method("DestroyBannerView", &AdmobManager::DestroyBannerView)
        .Method("ShowBanner", &AdmobManager::ShowBanner)
        .Method("HideBanner", &AdmobManager::HideBanner)
        .Method("LoadAdmobInterstitialAd", &AdmobManager::LoadAdmobInterstitialAd)
        .Method("ShowAdmobInterstitialAd", &AdmobManager::ShowAdmobInterstitialAd)
        .Method("LoadAdmobRewardedAd", &AdmobManager::LoadAdmobRewardedAd)
        .Method("ShowAdmobRewardedAd", &AdmobManager::ShowAdmobRewardedAd)
        .Method("LoadAdmobAppOpenAd", &AdmobManager::LoadAdmobAppOpenAd)
        .Method("ShowAdmobAppOpenAd", &AdmobManager::ShowAdmobAppOpenAd)
        .Method("MultiRewardedAdsOption1", &AdmobManager::MultiRewardedAdsOption1)
        .Method("MultiRewardedAdsOption2", &AdmobManager::MultiRewardedAdsOption2);
}

void AdmobManager::OfferReward(RewardType type) {
    if (const Ref<AdmobManager> ads = Instance()) {
        // Set before showing, since the callback reads this field and is not handed the type.
        ads->rewardType = type;
        ads->ShowAdmobRewardedAd();
    }
}

void AdmobManager::Interrupt() {
    if (const Ref<AdmobManager> ads = Instance()) {
        ads->ShowAdmobInterstitialAd();
    }
}

void AdmobManager::OnCreate() {
    // The first one created becomes the instance and outlives its scene; a later one does not take
    // its place.
    if (!Instance()) {
        instance = this;
        GetObject().KeepAcrossScenes();
    }
    InitAdmobSdk();
}

void AdmobManager::OnStart() {
    // Must come before the loads: the slots pass on their unit id when they load, and the banner
    // view is built with its own.
    AssignAdIds();
    LoadAdmobBanner();
    if (isLoadAdmobInterstitial) {
        LoadAdmobInterstitialAd();
    }
    if (isLoadAdmobRewarded) {
        LoadAdmobRewardedAd();
    }
    if (isLoadAdmobAppOpen) {
        LoadAdmobAppOpenAd();
    }
}

void AdmobManager::InitAdmobSdk() {
    Advertisements::Initialize();
}

void AdmobManager::AssignAdIds() {
    // A new choice reaches a slot at its next load, but the banner only when its view is created
    // again.
    _admobBannerId = isTestMode ? _admobBannerIdTest : _admobBannerIdReal;
    _interstitialAd.SetUnitId(isTestMode ? _admobInterstitialIdTest : _admobInterstitialIdReal);
    _rewardedAd.SetUnitId(isTestMode ? _admobRewardedIdTest : _admobRewardedIdReal);
    appOpenAd.SetUnitId(isTestMode ? _admobAppOpenIDTest : _admobAppOpenIDReal);
    Log::Info("{}", isTestMode ? "Test Mode" : "Real Id's Mode");
}

void AdmobManager::LoadAdmobBanner() {
    // Must come before the view is used below, because CreateBannerView makes none when
    // advertisements are removed.
    if (AreAdsRemoved()) {
        return;
    }
    // An existing view is kept and just loads again.
    if (!_bannerView) {
        CreateBannerView();
    }
    Log::Info("Loading banner ad.");
    _bannerView->Load();
}

void AdmobManager::CreateBannerView() {
    if (AreAdsRemoved()) {
        return;
    }
    Log::Info("Creating banner view");
    // Takes down the old view first. The new one is built with the id and position set at this
    // moment, so later changes to those fields need another call.
    DestroyBannerView();
    _bannerView.emplace(_admobBannerId, bannerPositions);
}

void AdmobManager::DestroyBannerView() {
    if (_bannerView) {
        Log::Info("Destroying banner view.");
        _bannerView.reset();
    }
}

void AdmobManager::ShowBanner() {
    if (_bannerView && !AreAdsRemoved()) {
        _bannerView->Show();
    }
}

void AdmobManager::HideBanner() {
    // Unlike ShowBanner, this does not ask whether advertisements are removed, so a banner that is
    // still up can be hidden afterwards.
    if (_bannerView) {
        _bannerView->Hide();
    }
}

void AdmobManager::ShowAdmobRewardedAd() {
    if (AreAdsRemoved()) {
        return;
    }
    _rewardedAd.Show([this](const AdReward& reward) {
        Log::Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
        // Reads the field when the reward arrives. If Ammo is offered and MultiRewardedAdsOption1
        // sets Revive before the end, Revive is paid.
        PleaseRewardPlayer(rewardType);
    });
}

void AdmobManager::PleaseRewardPlayer(RewardType type) {
    // A new kind of reward needs a case here, or watching its advertisement pays nothing.
    switch (type) {
    case RewardType::Ammo: return PayTo(AmmoUpgradation::Instance(), &AmmoUpgradation::AddAmmoAmount);
    case RewardType::Grenade: return PayTo(GrenadeTimer::Instance(), &GrenadeTimer::GrenadeFunctionality);
    case RewardType::MultiplierReward:
        return PayTo(GameManager::GManager(), &GameManager::CompleteMultipleRewardAfterAd);
    case RewardType::Revive: return PayTo(GameManager::GManager(), &GameManager::ReviveAfterAd);
    case RewardType::RewardedUpgradation:
        return PayTo(RewardUpgradation::Instance(), &RewardUpgradation::UpgradeRewardRewarded);
    case RewardType::WeaponUpgradation:
        return PayTo(WeaponUpgradation::Instance(), &WeaponUpgradation::UpgradeRewardedWeapon);
    case RewardType::UpgradeWeaponAfterAd: return RewardedWeaponButton::UpgradeWeaponAfterAd();
    // Includes Video, the initial value, so an advertisement shown before any reward was chosen
    // pays nothing.
    default: return;
    }
}

void AdmobManager::ApplyForRateUs() {
    Log::Info("N{}", nnn);
    // Wraps to 0 on every fifth call: from 0 the count goes 1, 2, 3, 4, 0. It is not saved, so
    // each run starts again at 0.
    nnn = (nnn + 1) % WinsPerRateUs;
    // The count moves on even without `streamingObj`, so a fifth call that finds none passes
    // without a panel, and the next chance comes five calls later.
    if (nnn == 0 && streamingObj) {
        streamingObj->SetActive(true);
        Utilities::Show(GameManager::GManager()->rateUsPanel, true);
        Log::Info("RAte US PAnel Required");
    } else {
        Log::Info("do not show any rate us");
    }
}

} // namespace Gravelhorn::Scripts
