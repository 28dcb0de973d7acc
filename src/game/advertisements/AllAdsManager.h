#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// A scene's wishes for advertisements, carried out as it is created, and a way for its controls to reach the
/// `AdmobManager` of an earlier scene. Without one it does nothing.
class AllAdsManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AllAdsManager>& type);

    static engine::Ref<AllAdsManager> Instance() { return *instance; }

    void AdmobAdsRewardedLoad();
    /// Shows one that pays nothing.
    void AdmobAdsRewardedShow();
    void AdmobAdsInterstitialLoad();
    void AdmobAdsInterstitialShow();
    void AdmobAdsAppOpenAdLoad();
    void AdmobAdsAppOpenAdShow();
    void RateMyApp() {}

private:
    void OnCreate() override;

    static inline engine::RunLong<engine::Ref<AllAdsManager>> instance;

    bool showBanner = false;
    bool hideBanner = false;
    bool showAdmobInterStitial = false;
    engine::Ref<engine::SceneObject> streamingObj;
};

/// Shows an interstitial whenever its object is enabled, from level 4 on.
class EnableAdCalling final : public engine::Component {
    void OnEnable() override;
};

} // namespace Gravelhorn::Scripts
