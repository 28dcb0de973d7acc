/*
 * Runs one full-screen advertisement at a time, a step per frame: `Show` stores the request, and
 * `Update` opens it, counts it down and finishes it once `closing` is set. `showing` holds all of
 * its state and is empty in between. Game time is held at zero from opening to finishing, with
 * `HoldTime` run again at the end of each frame.
 */
#include "engine/services/StandInAds.h"

#include "engine/frame/World.h"
#include "engine/services/AdViews.h"
#include "engine/services/Replies.h"

namespace engine {

StandInAds::StandInAds() {
    World::On(Phase::Input).Add(this, &StandInAds::Update);
    World::On(Phase::Finish).Add(this, &StandInAds::HoldTime);
}

void StandInAds::Close() {
    if (showing) {
        showing->closing = true;
    }
}

void StandInAds::Show(Showing request) {
    std::string refusal;
    if (!request.ad->CanShow()) {
        refusal = "It has been shown already.";
    } else if (showing) {
        refusal = "Another advertisement is on the screen.";
    } else if (outcome == AdOutcome::FailsToOpen) {
        refusal = "It was scripted to fail.";
    } else {
        request.outcome = outcome;
        showing = std::move(request);
        return;
    }
    // The reply shares ownership of the advertisement, which therefore lives until its handlers
    // have run, even if the game lets go of it.
    Service<Replies>().Post(this, [ad = request.ad, refusal] { ad->OnFailedToOpen.Raise(refusal); });
}

void StandInAds::Update() {
    if (!showing) {
        return;
    }
    if (!showing->open) {
        Open();
    } else if (showing->closing) {
        Finish();
    } else {
        // Unscaled, because the game's own time stands still while the advertisement is open.
        showing->secondsLeft = std::max(showing->secondsLeft - Time::UnscaledDelta(), 0.0f);
    }
}

void StandInAds::Open() {
    const FullScreenAd& ad = *showing->ad;
    // Must come before `HoldTime`, which does nothing for an advertisement that is not open.
    showing->open = true;
    ++shownCounts.at(static_cast<std::size_t>(ad.Kind()));
    HoldTime();

    if (showing->outcome == AdOutcome::Panel) {
        Guarded(*this, [&] { showing->panel = AdPanel::Create(); });
    } else if (showing->outcome != AdOutcome::Skipped) {
        // `Finish` takes zero seconds left as watched to the end. `Skipped` keeps the full 3
        // seconds and so earns no reward.
        showing->secondsLeft = 0.0f;
    }
    // Without a panel there is nothing to press, so the next update finishes it. A `Close` that
    // came before the opening is kept.
    showing->closing = showing->closing || !showing->panel;

    Guarded(*this, [&] {
        ad.OnOpened.Raise();
        ad.OnImpression.Raise();
        ad.OnPaid.Raise(0, "USD");
        if (showing->outcome == AdOutcome::Clicked) {
            ad.OnClicked.Raise();
        }
    });
}

// The game's frames go on behind the panel, and it may restart time meanwhile: that scale is the one to resume at.
void StandInAds::HoldTime() {
    // If the game was paused already, nothing is noted and `resumeScale` stays 0, so it is still
    // paused afterwards.
    if (showing && showing->open && Time::Scale() > 0.0f) {
        showing->resumeScale = Time::Scale();
        Time::SetScale(0.0f);
    }
}

void StandInAds::Finish() {
    // Emptied before any handler runs, so that a handler can show the next advertisement. `ended`
    // keeps this one alive until the last event.
    const Showing ended = *std::exchange(showing, std::nullopt);
    Destroy(ended.panel);
    // A scale that the game has set since the last hold is left alone.
    if (Time::Scale() == 0.0f) {
        Time::SetScale(ended.resumeScale);
    }
    // Closing with 1.2 seconds left earns nothing; the countdown has to reach 0.
    if (ended.ad->Kind() == AdKind::Rewarded && ended.secondsLeft <= 0.0f && ended.owner && ended.onReward) {
        Guarded(*this, [&] { ended.onReward({"Reward", 1}); });
    }
    Guarded(*this, [&] { ended.ad->OnClosed.Raise(); });
}

} // namespace engine
