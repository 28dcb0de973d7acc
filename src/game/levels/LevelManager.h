#pragma once

#include "game/flow/HubListener.h"
#include "game/levels/LevelSo.h"

namespace Gravelhorn::Scripts {

/// Turns a level id into a level that waits to be played, and starts the play.
class LevelManager final : public HubListener {
public:
    /// The environment that is dark enough for the player's torch.
    static constexpr int NightEnvironmentId = 4;

    static void Describe(engine::TypeBuilder<LevelManager>& type);

    /// Loads behind the loading panel, in place of any load under way. An unknown id is an error, and gives the level
    /// with the nearest id.
    void LoadLevel(int levelId);
    /// Loads only the environment that goes with a level.
    void LoadLevelEnvironment(int levelId);
    /// Wakes the zombies and frees the weapon and the steering.
    void GameplayStarted();
    /// Destroys the level's objects.
    void Reset();

    /// True from `LoadLevel` until the loading panel goes, or until the load finds no level at all.
    bool IsLoading() const { return load.IsRunning(); }
    engine::Ref<LevelSo> LastLoadedLevelData() const { return _lastLoadedLevelData; }
    /// The kills that win the level loaded last.
    int GetTotalEnemy() const { return _lastLoadedLevelData->totalEnemy; }
    std::optional<int> FindLevelIndexById(int levelId) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Routine LoadLevelRoutine(int levelId);
    engine::Routine LoadEnvironment(int environmentId);
    engine::Ref<LevelSo> FindLevelOrNearest(int levelId) const;

    std::string levelsPath = "Levels/";

    std::vector<engine::Ref<LevelSo>> _levels;
    engine::Ref<LevelSo> _lastLoadedLevelData;
    engine::Ref<engine::SceneObject> _levelData; ///< The instance of its template.
    engine::RoutineHandle load;
};

} // namespace Gravelhorn::Scripts
