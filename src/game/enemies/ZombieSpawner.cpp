/*
 * Places zombies around its own position in short bursts, and keeps their ids to hold their number
 * under a limit. Spawn starts a coroutine that places one zombie after another; each placement
 * looks for a free navigable point, takes a random kind from prefabsData and records the id. A
 * death event takes the id out again and asks the game manager for more zombies.
 */
#include "game/enemies/ZombieSpawner.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/pooling/ObjectPool.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

/// The cosine of the widest angle at which a spawner still faces the player.
constexpr float MinFacing = 0.4f;
/// The room that a new zombie needs around it.
constexpr float Clearance = 1.5f;
// At 60 frames a second this makes 5/60, about 0.083 seconds, between two zombies.
constexpr float FramesBetweenZombies = 5.0f;

} // namespace

void ZombieSpawner::Describe(TypeBuilder<ZombieSpawner>& type) {
    type.Field("radius", &ZombieSpawner::radius)
        .Field("prefabsData", &ZombieSpawner::prefabsData)
        .Field("minDistanceToSpawn", &ZombieSpawner::minDistanceToSpawn)
        .Field("enemyLayer", &ZombieSpawner::enemyLayer)
        .Field("maxIterations", &ZombieSpawner::maxIterations)
        .Field("spawnMaxZombies", &ZombieSpawner::spawnMaxZombies)
        .Field("spawnAtTime", &ZombieSpawner::spawnAtTime)
        .Method("Spawn", &ZombieSpawner::Spawn);
}

void ZombieSpawner::OnEnable() {
    if (const Ref<MeshRenderer> marker = GetComponent<MeshRenderer>()) {
        marker->SetEnabled(false);
    }
    Listen(PlayerEvents::OnSetZombiePrefabs, &ZombieSpawner::SetZombiesData);
    Listen(PlayerEvents::OnRemoveFromSpawner, &ZombieSpawner::RemoveFromDictionary);
    Listen(PlayerEvents::OnDestroySpawners, &ZombieSpawner::Destroy);
}

Vec3 ZombieSpawner::ToPlayer() const {
    return Utilities::PlayerTransform()->Position() - GetTransform().Position();
}

bool ZombieSpawner::IsEligibleForSpawning() const {
    if (PlayerEvents::IsDead()) {
        return false;
    }
    // 0.4 is the cosine of about 66 degrees, so the player may be up to that far off the forward
    // direction.
    const bool facesPlayer = Dot(Normalized(ToPlayer()), GetTransform().Forward()) > MinFacing;
    // The minimum distance, measured without heights, counts only while firstTimeSpawn is set.
    return facesPlayer && (!firstTimeSpawn || Length(Flattened(ToPlayer())) > minDistanceToSpawn);
}

void ZombieSpawner::Spawn(bool activate) {
    // A call during a burst is dropped, not queued.
    if (!burst.IsRunning()) {
        burst = StartRoutine(SpawnRoutine(activate));
    }
}

Routine ZombieSpawner::SpawnRoutine(bool activate) {
    for (int placed = 0; placed < spawnAtTime && PlaceZombie(); ++placed) {
        // A burst can outlast the loading panel, and so miss the call that wakes everyone.
        if (activate || GameManager::GManager()->GameplayStarted) {
            EnemyEvents::ActivateAI(EnemyController::OrdinaryId);
        }
        co_yield WaitSeconds{Time::Delta() * FramesBetweenZombies};
    }
    // Reached also when the first placement fails, so a burst that places nothing sets these flags
    // just the same.
    GameManager::GManager()->spawnerRunning = false;
    GameManager::CanSpawnNext = true;
}

bool ZombieSpawner::PlaceZombie() {
    if (PlayerEvents::IsDead() || prefabsData.empty() || std::ssize(instancedZombies) >= spawnMaxZombies) {
        return false;
    }
    const std::optional<Vec3> point = FindFreePoint();
    // The chosen point can be nearer than the spawner: with the player 12 away and a radius of 3,
    // it may lie only about 9 away.
    if (!point ||
        (firstTimeSpawn && Distance(*point, Utilities::PlayerTransform()->Position()) <= minDistanceToSpawn)) {
        return false;
    }
    SetFirstTimeSpawned();
    const ZombieData kind = prefabsData[Random().Range(0, static_cast<int>(prefabsData.size()))];
    const Ref<SceneObject> zombie =
        ObjectPool::Spawn(kind.prefab, {.position = point, .rotation = LookRotation(ToPlayer())});
    // A pooled zombie may still have the health of its last life, so the kind's value is set each
    // time.
    zombie->GetComponent<EnemyController>()->SetHealth(kind.health);
    AddToDictionary(zombie);
    return true;
}

std::optional<Vec3> ZombieSpawner::FindFreePoint() const {
    for (int attempt = 0; attempt < maxIterations; ++attempt) {
        const Vec3 candidate = GetTransform().Position() + Random().InsideUnitSphere() * radius;
        const std::optional<Vec3> point = Navigation::NearestPoint(candidate);
        if (!point || !Physics::AnyInSphere(*point, Clearance, enemyLayer)) {
            return point;
        }
    }
    return std::nullopt;
}

void ZombieSpawner::AddToDictionary(Ref<SceneObject> o) {
    if (std::ranges::find(instancedZombies, o.Id()) == instancedZombies.end()) {
        instancedZombies.push_back(o.Id());
    }
}

void ZombieSpawner::RemoveFromDictionary(ObjectId key) {
    // Every enabled spawner hears of each death, but only one that holds the id asks for more.
    if (std::erase(instancedZombies, key) > 0) {
        GameManager::GManager()->SpawnZombies();
    }
}

void ZombieSpawner::Destroy() {
    // The member hides the engine's function of the same name, hence the qualifier.
    engine::Destroy(GetObject());
}

} // namespace Gravelhorn::Scripts
