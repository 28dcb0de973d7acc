/*
 * Decides which button to press next, and taps it once the panels have settled. Choose returns
 * null when there is nothing to press, which Press takes as no touch.
 */
#include "playtest/IdleBot.h"

#include "engine/services/StandInAds.h"
#include "game/flow/GameManager.h"

namespace playtest {

using namespace engine;

namespace {

constexpr double SecondsBetweenPresses = 0.5;

/// What leads on from each panel and tutorial, most wanted first.
constexpr std::array WaysOn{
    "Next.NextLevelButtonPressed",    "Restart.RetryGame",         "GameManager.ResumeTime", "Grenade.GrenadePressed",
    "GameplayEvents.GameplayStarted", "GameManager.StartMovement",
};

} // namespace

void IdleBot::Act(const Controls& controls) {
    // Runs even while panels are moving, or a tap already begun would not lift in time.
    finger.Update();
    if (controls.AreSettled() && Time::PreciseUnscaledNow() >= nextPress) {
        nextPress = Time::PreciseUnscaledNow() + SecondsBetweenPresses;
        Press(Choose(controls));
    }
}

void IdleBot::Press(Ref<Widget> widget) {
    if (const std::optional<Vec2> point = Controls::PointOn(widget)) {
        finger.Tap(*point);
    }
}

Ref<Widget> IdleBot::Choose(const Controls& controls) {
    if (const StandInAds& ads = Service<StandInAds>(); ads.IsShowing()) {
        // Until the countdown ends nothing is pressed, not even a button behind the advertisement.
        return ads.SecondsLeft() <= 0.0f ? controls.Calling("AdPanel.Close") : nullptr;
    }
    if (const Ref<Widget> preferred = Prefer(controls)) {
        return preferred;
    }
    if (const Ref<Widget> refusal = controls.Calling("GameManager.NotRevived")) {
        const int level = Gravelhorn::Scripts::GameManager::LevelInfoTxt;
        // exchange returns the level given up before. On level 3 the first offer compares 0 with 3
        // and refuses; the next compares 3 with 3 and revives.
        return std::exchange(givenUp, level) == level ? controls.Calling("GameManager.Revived") : refusal;
    }
    for (const char* method : WaysOn) {
        if (const Ref<Widget> button = controls.Calling(method)) {
            return button;
        }
    }
    return controls.Calling("GameManager.RAteUsYesBtn") ? controls.Dismissing() : nullptr;
}

} // namespace playtest
