#pragma once

#include "engine/services/Advertisements.h"

#include <array>

namespace engine {

/// What happens when a full-screen advertisement is shown.
enum class AdOutcome {
    Panel,      ///< The template "Project/AdPanel" appears, and the player decides.
    Watched,    ///< Without a panel, it opens in the next frame and closes in the one after, watched to its end.
    Clicked,    ///< The same, and it is clicked.
    Skipped,    ///< The same, but closed early.
    FailsToOpen ///< It raises `OnFailedToOpen` in the next frame.
};

/// The offline advertising service. It sends nothing anywhere, and tests script it: `Service<StandInAds>().outcome`.
class StandInAds final : public Object {
public:
    /// How long a full-screen advertisement runs, in real seconds.
    static constexpr float Duration = 3.0f;

    StandInAds();

    AdOutcome outcome = AdOutcome::Panel;
    /// Unless it is empty, loads that are asked for from now on fail with this reason.
    std::string loadError;

    /// How many of that kind have opened in this run.
    int ShownCount(AdKind kind) const { return shownCounts.at(static_cast<std::size_t>(kind)); }
    /// From `Show` until it has closed.
    bool IsShowing() const { return showing.has_value(); }
    /// Of the one that is showing.
    AdKind ShowingKind() const { return showing.value().ad->Kind(); }
    float SecondsLeft() const { return showing ? showing->secondsLeft : 0.0f; }
    /// Closes the one that is showing in the next frame, as its close button does.
    void Close();

private:
    friend class FullScreenAd;

    struct Showing {
        std::shared_ptr<FullScreenAd> ad;
        Ref<const Object> owner;
        FullScreenAd::RewardHandler onReward;
        AdOutcome outcome = AdOutcome::Panel;
        float secondsLeft = Duration;
        float resumeScale = 0.0f;
        bool open = false;
        bool closing = false;
        Ref<SceneObject> panel;
    };

    void Show(Showing request);
    void Update();
    void Open();
    void HoldTime();
    void Finish();

    std::optional<Showing> showing;
    std::array<int, 3> shownCounts{};
};

} // namespace engine
