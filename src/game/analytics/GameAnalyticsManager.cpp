/*
 * Turns a level's start, completion and failure into messages for two separate services, each with
 * its own three methods, so a caller that wants both must call both. The level number is read at
 * the moment of sending, so a call has to come before the number moves on. The event service's
 * dependencies are checked on creation, and the progression service is initialized one second
 * after the start.
 */
#include "game/analytics/GameAnalyticsManager.h"

#include "engine/services/Analytics.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr std::string_view SuccessParameter = "success";

int LevelNumber() {
    return GameManager::CurrentLevelNumber;
}

void SendProgression(ProgressionStatus status) {
    // Level 7 is sent as "LevelNo7".
    ProgressionAnalytics::Send(status, fmt::format("LevelNo{}", LevelNumber()));
    Log::Info("LevelNo_tmp{}", LevelNumber());
}

void SendResult(std::string_view event, bool success) {
    // The outcome travels as a number, 1 for success and 0 for failure, beside the level number.
    EventAnalytics::Send(event, {{SuccessParameter, success ? 1 : 0}, {EventAnalytics::LevelParameter, LevelNumber()}});
}

Routine InitializeProgressionLater() {
    co_yield WaitSeconds{1.0f};
    ProgressionAnalytics::Initialize();
}

} // namespace

void GameAnalyticsManager::OnCreate() {
    if (!Instance()) {
        instance = this;
    }
    GetObject().KeepAcrossScenes();
    // The answer is only logged; no method below waits for it or looks at it.
    EventAnalytics::CheckDependencies(this, [](int status) {
        if (status != EventAnalytics::Available) {
            Log::Error("Could not resolve all analytics dependencies: {}", status);
        }
    });
}

void GameAnalyticsManager::OnStart() {
    StartRoutine(InitializeProgressionLater());
}

void GameAnalyticsManager::TrackAnalytics() {
    SendProgression(ProgressionStatus::Start);
}

void GameAnalyticsManager::TrackAnalytics_LevelCompletes() {
    SendProgression(ProgressionStatus::Complete);
}

void GameAnalyticsManager::TrackAnalytics_LevelFails() {
    SendProgression(ProgressionStatus::Fail);
}

void GameAnalyticsManager::LevelStartFirebase() {
    EventAnalytics::Send(EventAnalytics::LevelStartEvent, {{EventAnalytics::LevelParameter, LevelNumber()}});
    Log::Info("Start Level No: {}", LevelNumber());
}

void GameAnalyticsManager::LevelCompleteFirebase() {
    // The two outcomes differ in the event as well as in the flag: a completion is a level-up
    // event, a failure a level-end event.
    SendResult(EventAnalytics::LevelUpEvent, true);
    Log::Info("Complete Level No: {}", LevelNumber());
}

void GameAnalyticsManager::LevelFailedFirebase() {
    SendResult(EventAnalytics::LevelEndEvent, false);
    Log::Info("Fail Level No: {}", LevelNumber());
}

} // namespace Gravelhorn::Scripts
