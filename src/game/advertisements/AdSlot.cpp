/*
 * Runs the cycle of one full-screen advertisement: Load asks the service, Keep takes the answer
 * and hooks up the events, and Show presents it. Closing it, or failing to open it, calls Load
 * again. A failed load leaves the slot empty until someone calls Load.
 */
#include "game/advertisements/AdSlot.h"

#include "game/advertisements/AdmobManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

/// What the log calls a kind, in the places where its messages differ.
struct Names {
    std::string_view title;
    std::string_view inSentence;
    std::string_view onLoadFailure;
    std::string_view onClose;
};

Names NamesFor(AdKind kind) {
    // Rows are picked by AdKind's numeric value, so they must follow its order; a value past the
    // last row makes at() throw.
    constexpr std::array<Names, 3> ByKind{{
        {"Interstitial ad", "interstitial ad", "interstitial ad", "Interstitial Ad"},
        {"Rewarded ad", "rewarded ad", "Rewarded ad", "Rewarded Ad"},
        {"App open ad", "app open ad", "app open ad", "App open ad"},
    }};
    return ByKind.at(static_cast<std::size_t>(kind));
}

} // namespace

void AdSlot::Load() {
    if (AdmobManager::AreAdsRemoved()) {
        return;
    }
    // From here until Keep gets a new one, IsReady is false.
    ad.reset();
    Log::Info("Loading the {}.", NamesFor(kind).inSentence);
    Advertisements::Load(kind, unitId, this, std::bind_front(&AdSlot::Keep, this));
}

void AdSlot::Keep(std::shared_ptr<FullScreenAd> loaded, const std::string& error) {
    const Names names = NamesFor(kind);
    // No advertisement means that the load failed, and `error` says why.
    if (!loaded) {
        Log::Error("{} failed to load an ad with error : {}", names.onLoadFailure, error);
        return;
    }
    Log::Info("{} loaded with response : {}", names.title, loaded->Response());

    ad = std::move(loaded);
    // The handlers run after Keep has returned, so they hold `names` by value.
    ad->OnPaid.Add(this, [names](std::int64_t value, const std::string& currency) {
        Log::Info("{} paid {} {}.", names.title, value, currency);
    });
    ad->OnImpression.Add(this, [names] { Log::Info("{} recorded an impression.", names.title); });
    ad->OnClicked.Add(this, [names] { Log::Info("{} was clicked.", names.title); });
    ad->OnOpened.Add(this, [names] { Log::Info("{} full screen content opened.", names.title); });
    ad->OnClosed.Add(this, [this, names] {
        Log::Info("{} full screen content closed.", names.onClose);
        Load();
    });
    ad->OnFailedToOpen.Add(this, [this, names](const std::string& reason) {
        Log::Error("{} failed to open full screen content with error : {}", names.title, reason);
        Load();
    });
}

void AdSlot::Show(FullScreenAd::RewardHandler onReward) {
    const Names names = NamesFor(kind);
    // Checked again here, because an advertisement may have been loaded before they were removed.
    const bool ready = IsReady() && !AdmobManager::AreAdsRemoved();
    if (kind == AdKind::Rewarded) {
        if (!ready) {
            Log::Info("No rewarded ad is available.");
        }
    } else if (ready) {
        Log::Info("Showing {}.", names.inSentence);
    } else {
        Log::Error("{} is not ready yet.", names.title);
    }

    if (ready) {
        // If none is ready, `onReward` is dropped without being called.
        ad->Show(this, std::move(onReward));
    }
}

} // namespace Gravelhorn::Scripts
