/*
 * Passes a game's requests on to the offline service. Load answers travel through `Replies`, so
 * the asking call has returned before its handler runs.
 */
#include "engine/services/Advertisements.h"

#include "engine/services/AdViews.h"
#include "engine/services/Replies.h"
#include "engine/services/StandInAds.h"

namespace engine {

void FullScreenAd::Show(Ref<const Object> owner, RewardHandler onReward) {
    Service<StandInAds>().Show({.ad = shared_from_this(), .owner = owner, .onReward = std::move(onReward)});
    // Set after the call, because `StandInAds::Show` refuses an advertisement whose `CanShow` is
    // already false.
    used = true;
}

BannerAd::~BannerAd() {
    Destroy(strip);
}

void BannerAd::Load() {
    if (!Service<StandInAds>().loadError.empty()) {
        return;
    }
    // The banner is the owner of its own reply, so the captured `this` is not used once the banner
    // has gone.
    Service<Replies>().Post(this, [this] {
        // A repeated load keeps the strip it has.
        if (!strip) {
            strip = CreateAdBanner(place);
        }
        loaded = true;
        // Applies a `Hide` that was called before there was a strip.
        SetHidden(hidden);
    });
}

void BannerAd::SetHidden(bool value) {
    hidden = value;
    if (strip) {
        strip->SetActive(!hidden);
    }
}

void Advertisements::Initialize() {
    Service<StandInAds>();
}

void Advertisements::Load(AdKind kind, const std::string& unitId, Ref<const Object> owner, LoadHandler onLoaded) {
    const std::string error = Service<StandInAds>().loadError;
    const auto ad = error.empty() ? std::make_shared<FullScreenAd>(kind, "offline stand-in for " + unitId) : nullptr;
    Service<Replies>().Post(owner, [ad, error, onLoaded = std::move(onLoaded)] { onLoaded(ad, error); });
}

} // namespace engine
