#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// The game-wide settings: the asset "Common/Game Settings".
class GameSettingsSo final : public engine::Asset {
public:
    enum class GameMode {
        Testing, ///< Every load uses `testingLevelId`.
        Release  ///< Loads follow the saved progress.
    };
    enum class Logs { Disabled, Enabled };
    friend engine::EnumNames NamesOf(GameMode) { return "Testing Release"; }
    friend engine::EnumNames NamesOf(Logs) { return "Disabled Enabled"; }

    static void Describe(engine::TypeBuilder<GameSettingsSo>& type);

    /// The last authored level. After it, levels are drawn from `RandomPlayMinId` up to this.
    int MaxLevelId() const { return maxLevelId; }
    int RandomPlayMinId() const { return randomPlayMinLevelId; }
    /// Environments rotate from 1 up to this.
    int MaxEnvironmentId() const { return maxEnvironmentId; }
    /// Whether each level brings its own environment, in place of the rotation's.
    bool LoadLevelBasedEnvironment() const { return loadLevelBasedEnvironment; }
    bool IsTestingMode() const { return gameMode == GameMode::Testing; }
    int TestingLevelId() const { return testingLevelId; }
    bool LogsEnabled() const { return logsMode == Logs::Enabled; }
    /// Seconds until the in-game loading overlay hides itself.
    float DisableInGameLoadingAfter() const { return disableInGameLoadingAfter; }
    /// Seconds from a win to its panel.
    float LevelCompleteDelay() const { return levelCompleteDelay; }
    /// The flow does not use it.
    float LevelFailedDelay() const { return levelFailedDelay; }
    const std::string& PrivacyPolicyURL() const { return privacyPolicyURL; }

private:
    int maxLevelId = 0;
    int maxEnvironmentId = 0;
    int randomPlayMinLevelId = 5;
    bool loadLevelBasedEnvironment = false;
    GameMode gameMode = GameMode::Testing;
    int testingLevelId = 0;
    Logs logsMode = Logs::Disabled;
    float disableInGameLoadingAfter = 2.0f;
    float levelCompleteDelay = 1.0f;
    float levelFailedDelay = 1.0f;
    std::string privacyPolicyURL = "https://example.com/privacy";
};

} // namespace Gravelhorn::Scripts
