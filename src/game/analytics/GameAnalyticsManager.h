#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// Reports the start and end of each level to both analytics services, for the whole run. Levels go by
/// `GameManager::CurrentLevelNumber`, the count of those played, and not by id.
class GameAnalyticsManager final : public engine::Component {
public:
    /// The first one created. Empty in a run that skipped the loading scene.
    static engine::Ref<GameAnalyticsManager> Instance() { return *instance; }

    // To the progression service.
    void TrackAnalytics();
    void TrackAnalytics_LevelCompletes();
    void TrackAnalytics_LevelFails();

    // To the event service.
    void LevelStartFirebase();
    void LevelCompleteFirebase();
    void LevelFailedFirebase();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline engine::RunLong<engine::Ref<GameAnalyticsManager>> instance;
};

} // namespace Gravelhorn::Scripts
