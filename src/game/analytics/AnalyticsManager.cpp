#include "game/analytics/AnalyticsManager.h"

#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void AnalyticsManager::Describe(TypeBuilder<AnalyticsManager>& type) {
    type.Field("_Key", &AnalyticsManager::_Key)
        .Field("_Key2", &AnalyticsManager::_Key2)
        .Field("_Key3", &AnalyticsManager::_Key3)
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
    if (tracksQuit) {
        Quit();
    }
}

void AnalyticsManager::LevelStartTracking() {
    IncrementInAttemptNo();
    levelParameters[_Key] = GameManager::CurrentLevelNumber.Get();
}

void AnalyticsManager::LevelFinishTracking(const std::string& resultValue) {
    levelParameters[_Key] = GameManager::CurrentLevelNumber.Get();
    levelParameters[_Key3] = resultValue;
}

void AnalyticsManager::LevelFailTracking() {
    levelParameters[_Key] = GameManager::CurrentLevelNumber.Get();
    levelParameters[_Key2] = _currentAttemptNo;
}

void AnalyticsManager::IncrementInAttemptNo() {
    _currentAttemptNo = GetCurrentAttemptNo() + 1;
    Preferences::SetInt(AttemptKey(), _currentAttemptNo);
}

int AnalyticsManager::GetCurrentAttemptNo() {
    _currentAttemptNo = Preferences::GetInt(AttemptKey());
    return _currentAttemptNo;
}

std::string AnalyticsManager::AttemptKey() const {
    return fmt::format("{}{}", contination, GameManager::CurrentLevelNumber.Get());
}

} // namespace Gravelhorn::Scripts
