#pragma once

#include "core/contracts/IAgentStats.h"
#include "core/contracts/IPlayerStats.h"
#include "core/utilities/Singleton.h"

namespace engine {
class Text;
}

namespace TarnwickFPSRuntime::CoreModules {

/// Small panels over the game: the frame rate, the frame time, the player's state and one agent's. It builds them
/// itself, hidden; the console's STATS command switches them.
class GameStatsAnalyst final : public Singleton<GameStatsAnalyst> {
public:
    static void Describe(engine::TypeBuilder<GameStatsAnalyst>& type);

    void ShowFPS(bool value);
    /// Shows the smoothed length of a whole frame.
    void ShowGPUTime(bool value);
    /// The panel stays hidden while there is no player controller.
    void ShowControllerStats(bool value);
    /// None hides the panel.
    void ShowAIControllerStats(engine::Ref<IAgentStats> agent);
    /// Real seconds between two readings of the frame rate and time; 0.25 by default.
    void RefreshTime(float time) { refreshTime = time; }

private:
    /// A dark box with a column of names and a column of values.
    struct Panel {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::Text> values;

        bool IsShown() const { return object && values && object->IsActiveSelf(); }
    };

    void OnCreate() override;
    void OnUpdate() override;

    static Panel BuildCounter(engine::Transform& row, std::string_view name, float width, std::string valueName);
    static Panel BuildTable(engine::Transform& grid, std::string name, std::string_view rowNames);
    void RefreshCounters();
    void RefreshTables();

    float refreshTime = 0.25f;
    Panel fpsCounter;
    Panel gpuTimeCounter;
    Panel controllerStats;
    Panel aiControllerStats;
    engine::Ref<IPlayerStats> controller;
    engine::Ref<IAgentStats> aiController;
    float timer = 0.0f; ///< The unscaled time of the next refresh.
    float delta = 0.0f; ///< The smoothed frame time, in seconds.
};

} // namespace TarnwickFPSRuntime::CoreModules
