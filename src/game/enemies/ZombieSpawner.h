#pragma once

#include "game/flow/HubListener.h"

namespace Gravelhorn::Scripts {

/// A level's spawn point. Asked to, it puts a burst of the level's zombie kinds on free spots of the navigation mesh
/// around it, facing the player. A mesh on its object is only a marker, and is hidden.
class ZombieSpawner final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<ZombieSpawner>& type);

    void SetZombiesData(const std::vector<ZombieData>& data) { prefabsData = data; }
    /// It faces the living player, who is far enough away unless it has yet to place a zombie.
    bool IsEligibleForSpawning() const;
    /// Starts a burst unless one is running. Its zombies sleep, unless `activate` is set or play has started.
    void Spawn(bool activate);

    /// Counts a zombie towards `spawnMaxZombies`.
    void AddToDictionary(engine::Ref<engine::SceneObject> o);
    /// A zombie has died, perhaps another spawner's.
    void RemoveFromDictionary(engine::ObjectId key);
    void SetFirstTimeSpawned() { firstTimeSpawn = true; }
    /// Whether it has ever placed a zombie.
    bool CheckFirstTimeSpawn() const { return firstTimeSpawn; }
    /// Destroys its object.
    void Destroy();

private:
    void OnEnable() override;

    engine::Routine SpawnRoutine(bool activate);
    /// False if the burst must end.
    bool PlaceZombie();
    std::optional<engine::Vec3> FindFreePoint() const;
    engine::Vec3 ToPlayer() const;

    float radius = 5.0f;
    float minDistanceToSpawn = 10.0f; ///< From the player, for all zombies but its very first.
    engine::LayerMask enemyLayer;     ///< What makes a spot taken.
    int maxIterations = 20;           ///< Spots tried for each zombie.
    int spawnMaxZombies = 0;          ///< The most of its zombies alive at once.
    int spawnAtTime = 5;              ///< Zombies in a burst.

    std::vector<ZombieData> prefabsData;
    std::vector<engine::ObjectId> instancedZombies;
    bool firstTimeSpawn = false;
    engine::RoutineHandle burst;
};

} // namespace Gravelhorn::Scripts
