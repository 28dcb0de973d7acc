/*
 * Keeps a saved attempt count for each level and a parameter table that the start, finish and fail
 * calls fill in. Each of these calls notes the present level number; a finish adds its result, and
 * a fail adds the attempt count held in memory. Entries are overwritten but not removed here, so a
 * result stays in the table until the next finish. The start call has to come before the fail
 * call, since it brings the count up to date.
 */
#include "game/analytics/AnalyticsManager.h"

#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void AnalyticsManager::Describe(TypeBuilder<AnalyticsManager>& type) {
    type.Field("_Key", &AnalyticsManager::_Key)
        .Field("_Key2", &AnalyticsManager::_Key2)
        .Field("_Key3", &AnalyticsManager::_Key3)
        .Field("_Value", &AnalyticsManager::_Value)
        .Field("_Value2", &AnalyticsManager::_Value2)
        .Field("_Value3", &AnalyticsManager::_Value3)
        .Field("LevelStartEvent", &AnalyticsManager::LevelStartEvent)
        .Field("LevelFinishEvent", &AnalyticsManager::LevelFinishEvent)
        .Field("LevelFailEvent", &AnalyticsManager::LevelFailEvent)
        .Field("contination", &AnalyticsManager::contination)
        .Method("LevelStartTracking", &AnalyticsManager::LevelStartTracking)
        .Method("LevelFinishTracking", &AnalyticsManager::LevelFinishTracking)
        .Method("LevelFailTracking", &AnalyticsManager::LevelFailTracking)
        .Method("RunOnStart", &AnalyticsManager::RunOnStart);
}

void AnalyticsManager::OnCreate() {
    if (!Instance()) {
        instance = this;
    }
}

void AnalyticsManager::OnQuit() {
    // Set by `RunOnStart`; a quit is then noted as a finish with the result "leave".
    if (tracksQuit) {
        Quit();
    }
}

void AnalyticsManager::LevelStartTracking() {
    IncrementInAttemptNo();
    NoteLevelNumber();
}

void AnalyticsManager::LevelFinishTracking(const std::string& resultValue) {
    NoteLevelNumber();
    _Value3 = resultValue;
    levelParameters[_Key3] = _Value3;
}

void AnalyticsManager::LevelFailTracking() {
    NoteLevelNumber();
    _Value2 = _Value;
    levelParameters[_Key2] = _currentAttemptNo;
}

void AnalyticsManager::NoteLevelNumber() {
    _Value = GameManager::CurrentLevelNumber;
    levelParameters[_Key] = _Value;
}

void AnalyticsManager::IncrementInAttemptNo() {
    // Reads the saved count first, so it goes on from earlier runs: a saved 2 becomes 3.
    _currentAttemptNo = GetCurrentAttemptNo() + 1;
    Preferences::SetInt(AttemptKey(), _currentAttemptNo);
}

int AnalyticsManager::GetCurrentAttemptNo() {
    // Reading also replaces the count in memory, which `LevelFailTracking` puts into the table.
    _currentAttemptNo = Preferences::GetInt(AttemptKey());
    return _currentAttemptNo;
}

std::string AnalyticsManager::AttemptKey() const {
    // With the default prefix, level 7 is kept under "Level_Count of Level_Number7". Another
    // prefix starts every count afresh.
    return fmt::format("{}{}", contination, GameManager::CurrentLevelNumber.Get());
}

} // namespace Gravelhorn::Scripts
