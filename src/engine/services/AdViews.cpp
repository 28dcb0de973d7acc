/*
 * Builds the advertising panel and the banner strip from their templates and keeps the panel in
 * step with the service. The panel keeps no copy of the advertisement's state: on being enabled
 * and in its updates it reads the kind and the seconds left from `StandInAds`, and `Close` only
 * passes the request back there. Both objects are marked to outlive scenes, so whoever creates
 * them must destroy them.
 */
#include "engine/services/AdViews.h"

#include "engine/services/StandInAds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

namespace {

Ref<SceneObject> InstantiateKept(std::string_view path) {
    const Ref<SceneObject> instance = Instantiate(Assets::Load<SceneObject>(path));
    instance->KeepAcrossScenes();
    return instance;
}

} // namespace

void AdPanel::Describe(TypeBuilder<AdPanel>& type) {
    type.Field("countdown", &AdPanel::countdown)
        .Field("progress", &AdPanel::progress)
        .Field("running", &AdPanel::running)
        .Field("finished", &AdPanel::finished)
        .Field("rewarding", &AdPanel::rewarding)
        .Field("rewarded", &AdPanel::rewarded)
        .Method("Close", &AdPanel::Close);
}

Ref<SceneObject> AdPanel::Create() {
    return InstantiateKept("Project/AdPanel");
}

void AdPanel::Close() {
    Service<StandInAds>().Close();
}

void AdPanel::Refresh() {
    const StandInAds& ads = Service<StandInAds>();
    // `ShowingKind` may only be asked while something is showing, so this test has to come first.
    if (!ads.IsShowing()) {
        return;
    }
    const bool over = ads.SecondsLeft() <= 0.0f;
    const bool pays = ads.ShowingKind() == AdKind::Rewarded;
    // Rounded up: 2.1 seconds left reads 3, and 0 appears only once the time is over.
    countdown->SetNumber(static_cast<int>(std::ceil(ads.SecondsLeft())));
    progress->SetFillAmount(ads.SecondsLeft() / StandInAds::Duration);
    running->SetActive(!over);
    finished->SetActive(over);
    rewarding->SetActive(pays && !over);
    rewarded->SetActive(pays && over);
}

Ref<SceneObject> CreateAdBanner(BannerPlace place) {
    // In the order of `BannerPlace`, whose value is the index: `BottomCenter` is 3 and gets
    // `Align::Bottom`.
    constexpr std::array Spots{Align::Top,    Align::TopLeft,    Align::TopRight,
                               Align::Bottom, Align::BottomLeft, Align::BottomRight};
    const Ref<SceneObject> banner = InstantiateKept("Project/AdBanner");
    banner->GetTransform().Find("Strip")->GetComponent<UiRect>()->Pin(Spots.at(static_cast<std::size_t>(place)));
    return banner;
}

void RegisterAdTypes() {
    RegisterTypes<AdPanel>();
}

} // namespace engine
