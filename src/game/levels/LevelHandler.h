#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Collider;
}

namespace Gravelhorn::Scripts {

/// Tells the game where a level's route starts and ends, and sets the progress bar. `Init` forgets the current stop
/// point and nothing names another, so the stop-point calls below act as without one and the bar stays empty.
class LevelHandler final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<LevelHandler>& type);

    void Init();
    engine::Vec3 GetPlayerInitialPosition() const { return playerInitialTransform->Position(); }
    std::optional<engine::Vec3> GetDestination();

    // Without a current stop point these answer false or 0, and do nothing.
    bool HasNext() const;
    int GetRemainingEnemies() const;
    void RemoveEnemy();
    void SetNextLevelTrigger();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReportProgress() const;

    engine::Ref<engine::Transform> playerInitialTransform;
    engine::Ref<engine::Transform> destination; ///< Optional.
    engine::Ref<LevelTrigger> _currentTrigger;
    int _totalSpots = 0; ///< The enemies that fill the progress bar.

    int _visitedSpots = 0;
    std::optional<engine::Vec3> dPos; ///< The destination answered last.
};

/// Switches a level's side walls, which come on as its load ends.
class Walls final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<Walls>& type);

    void EnableWalls() { Switch(true); }
    void DisableWalls() { Switch(false); }

private:
    void OnEnable() override;
    void Switch(bool on);

    std::vector<engine::Ref<engine::Collider>> colliders;
};

} // namespace Gravelhorn::Scripts
