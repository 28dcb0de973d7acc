#pragma once

#include "engine/Engine.h"

#include <map>
#include <variant>

namespace Gravelhorn::Scripts {

/// Counts the attempts at each level, and keeps a table of parameters for a level event. It sends nothing.
class AnalyticsManager final : public engine::Component {
public:
    using Parameters = std::map<std::string, std::variant<int, std::string>>;

    static void Describe(engine::TypeBuilder<AnalyticsManager>& type);

    static engine::Ref<AnalyticsManager> Instance() { return *instance; }

    const Parameters& LevelParameters() const { return levelParameters; }
    /// Also counts an attempt.
    void LevelStartTracking();
    void LevelFinishTracking(const std::string& resultValue);
    void LevelFailTracking();

    void IncrementInAttemptNo();
    /// The saved count for the present level.
    int GetCurrentAttemptNo();

    /// From now on, quitting calls `Quit`.
    void RunOnStart() { tracksQuit = true; }
    void Quit() { LevelFinishTracking("leave"); }

private:
    void OnCreate() override;
    void OnQuit() override;
    void NoteLevelNumber();
    std::string AttemptKey() const;

    static inline engine::RunLong<engine::Ref<AnalyticsManager>> instance;

    // The events that the table is meant for.
    std::string LevelStartEvent = "level_start";
    std::string LevelFinishEvent = "level_finish";
    std::string LevelFailEvent = "level_fail";
    // The parameters' names, and the values noted last.
    std::string _Key = "level_number";
    int _Value = 1;
    std::string _Key2 = "level_count";
    int _Value2 = 1;
    std::string _Key3 = "result";
    std::string _Value3 = "win";
    std::string contination = "Level_Count of Level_Number"; ///< With the level's number, the key of its count.

    Parameters levelParameters;
    int _currentAttemptNo = 0;
    bool tracksQuit = false;
};

} // namespace Gravelhorn::Scripts
