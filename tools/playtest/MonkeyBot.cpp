#include "playtest/MonkeyBot.h"

#include "engine/platform/Screen.h"
#include "engine/services/StandInAds.h"

namespace playtest {

using namespace engine;

void MonkeyBot::Act(const Controls& controls) {
    tapper.Update();
    if (secondTap && !tapper.IsDown()) {
        tapper.Tap(*std::exchange(secondTap, std::nullopt), 1);
    }
    if (Time::PreciseUnscaledNow() < nextMove) {
        return;
    }
    nextMove = Time::PreciseUnscaledNow() + random.Range(0.05f, 0.9f);

    ScriptAdvertisements();
    if (Chance(0.4f)) {
        Tap(controls);
    } else if (dragger.IsDown() && Chance(0.3f)) {
        dragger.Lift();
    } else {
        dragger.Touch(AnyPoint());
    }
}

Vec2 MonkeyBot::AnyPoint() {
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

void MonkeyBot::Tap(const Controls& controls) {
    // In play, the pause button is nearly all there is; aiming at it every time would never finish a level.
    const std::vector<Ref<Widget>>& widgets = controls.Reachable();
    const bool aims = !widgets.empty() && Chance(controls.Calling("GameManager.PauseTime") ? 0.05f : 0.7f);
    const std::optional<Vec2> point =
        aims ? Controls::PointOn(widgets[random.Range(0, static_cast<int>(widgets.size()))]) : AnyPoint();
    if (point) {
        tapper.Tap(*point, random.Range(1, 5));
        secondTap = Chance(0.3f) ? point : std::nullopt;
    }
}

void MonkeyBot::ScriptAdvertisements() {
    constexpr std::array Outcomes{AdOutcome::Panel, AdOutcome::Watched, AdOutcome::Clicked, AdOutcome::Skipped,
                                  AdOutcome::FailsToOpen};
    StandInAds& ads = Service<StandInAds>();
    ads.outcome = Outcomes[random.Range(0, static_cast<int>(Outcomes.size()))];
    // A unit that fails to load is not asked for again, so this is rare enough to leave most of a run with some.
    ads.loadError = Chance(0.01f) ? "no fill" : "";
}

} // namespace playtest
