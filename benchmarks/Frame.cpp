#include "Allocations.h"
#include "ShippedGame.h"
#include "Statistics.h"
#include "characters/health/ObjectHealth.h"
#include "engine/Engine.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/pooling/ObjectPool.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"
#include "game_events/EnemyEvents.h"
#include "game_events/PlayerBridge.h"

#include <DetourCrowd.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/type_ptr.hpp>

using namespace engine;
using namespace Gravelhorn::Scripts;
using TarnwickFPSRuntime::SystemModules::ObjectHealth;

namespace {

constexpr float FrameTime = ShippedGame::FrameTime;
/// Town.
constexpr int EnvironmentId = 1;
/// A level past the tutorials, on a long straight route.
constexpr int LevelId = 6;
constexpr std::string_view ZombieKind = "Zombies/Walker";
/// Enough that the horde neither dies nor kills.
constexpr float Undying = 1e9f;
/// The horde stands in rows across the road, ahead of the player and behind, all near enough to see the player and
/// far enough not to reach them while the frames are measured, so that the frames are alike.
constexpr int RowLength = 7;
constexpr Vec3 Spacing{0.95f, 0.0f, 0.9f};
constexpr float FirstRow = 11.0f;
constexpr int MeasuredFrames = 300;
/// For frames without a blow, the horde starts farther off and walks for longer first: a zombie kind's groan loads
/// its sound the first time that it is heard.
constexpr float QuietFirstRow = 18.0f;
constexpr float QuietWarmUp = 6.0f;

/// The two sizes of horde whose frames are compared.
void TwoHordes(benchmark::internal::Benchmark* family) {
    family->Arg(50)->Arg(200)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
    family->ComputeStatistics("min", Fastest);
}

/// Where the `index`th of a horde stands, on the walkable ground nearest its place in the rows.
Vec3 PlaceInHorde(int index, float firstRow = FirstRow) {
    const Vec3 player = Utilities::PlayerTransform()->Position();
    const int row = index / RowLength;
    const float side = row % 2 == 0 ? 1.0f : -1.0f;
    const Vec3 wanted = player + Vec3(static_cast<float>(index % RowLength - RowLength / 2) * Spacing.x, 0,
                                      side * (firstRow + static_cast<float>(row / 2) * Spacing.z));
    const std::optional<MeshPoint> point = Service<NavigationWorld>().Mesh()->Nearest(wanted, 5.0f);
    return point ? point->position : wanted;
}

/// Starts the play with the player standing still, and has `count` zombies in all come for them, none of which dies.
void StartChase(ShippedGame& game, int count, float firstRow = FirstRow) {
    GameManager::Hub().GameplayStarted();
    game.Run(0.5f);
    const Ref<ObjectHealth> player = Utilities::PlayerTransform()->GetComponent<ObjectHealth>();
    player->SetMaxHealth(Undying);
    player->ApplyHealth(Undying);
    // The level's own zombies give way to a horde of one kind, which walks at one pace. Its boss sleeps in its arena.
    for (const Ref<EnemyController>& zombie : FindComponents<EnemyController>()) {
        if (!zombie->IsBoss()) {
            Destroy(Ref<Object>(&zombie->GetObject()));
        }
    }
    game.Run(FrameTime);
    std::vector<Ref<EnemyController>> horde;
    const Ref<SceneObject> kind = Assets::Load<SceneObject>(ZombieKind);
    while (std::ssize(horde) < count) {
        const Vec3 place = PlaceInHorde(static_cast<int>(horde.size()), firstRow);
        horde.push_back(ObjectPool::Spawn(kind, {.position = place})->GetComponent<EnemyController>());
    }
    for (int i = 0; i < std::ssize(horde); ++i) {
        const Vec3 place = PlaceInHorde(i, firstRow);
        const Vec3 toPlayer = Utilities::PlayerTransform()->Position() - place;
        if (!horde[i]->GetComponent<NavigationAgent>()->Warp(place)) {
            throw std::runtime_error(fmt::format("A zombie cannot stand at {}, {}", place.x, place.z));
        }
        horde[i]->GetTransform().SetRotation(LookRotation(Vec3(toPlayer.x, 0, toPlayer.z)));
        horde[i]->SetHealth(Undying);
    }
    EnemyEvents::ActivateAI(EnemyController::OrdinaryId);
}

/// Reports how many zombies there are, how many of them walked, and how much harm the gun did in each frame.
class HordeWatch {
public:
    explicit HordeWatch(benchmark::State& state) : state(state) {
        for (const Ref<EnemyController>& zombie : Horde()) {
            places.push_back(zombie->GetTransform().Position());
        }
    }

    ~HordeWatch() {
        int walked = 0;
        float harm = 0.0f;
        const std::vector<Ref<EnemyController>> zombies = Horde();
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            walked += i < places.size() && Distance(zombies[i]->GetTransform().Position(), places[i]) > 1.0f ? 1 : 0;
            harm += zombies[i]->MaxHealth() - zombies[i]->Health();
        }
        state.counters["zombies"] = static_cast<double>(zombies.size());
        state.counters["walked"] = walked;
        state.counters["harm"] = benchmark::Counter(harm, benchmark::Counter::kAvgIterations);
    }

private:
    static std::vector<Ref<EnemyController>> Horde() {
        std::vector<Ref<EnemyController>> horde = FindComponents<EnemyController>();
        std::erase_if(horde, [](const Ref<EnemyController>& zombie) { return zombie->IsBoss(); });
        return horde;
    }

    benchmark::State& state;
    std::vector<Vec3> places;
};

/// One whole frame of the shipped gameplay scene, without drawing: a horde of the argument's size chases the player,
/// and the gun fires at it.
void Frame(benchmark::State& state) {
    ShippedGame game(LevelId, EnvironmentId);
    StartChase(game, static_cast<int>(state.range(0)));
    game.Run(1.0f);
    const HordeWatch watch(state);
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        game.Step();
    }
    game.Report(state);
}
BENCHMARK(Frame)->Apply(TwoHordes);

/// The same, with the gun silent: frames in which nothing spawns, is hit or changes its text.
void QuietFrame(benchmark::State& state) {
    ShippedGame game(LevelId, EnvironmentId);
    StartChase(game, static_cast<int>(state.range(0)), QuietFirstRow);
    PlayerBridge::StopFire();
    game.Run(QuietWarmUp);
    const HordeWatch watch(state);
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        game.Step();
    }
    game.Report(state);
}
BENCHMARK(QuietFrame)->Arg(50)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

/// What the libraries alone do for such a frame: a kinematic body for each zombie and for the player in a world with
/// a floor, a crowd that chases the player on the same level's mesh, and one shot cast along the road.
class BareWorld {
public:
    BareWorld() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity({0, -9.81f, 0});
        AddBody(floor, btTransform::getIdentity());
    }

    btRigidBody& AddBody(btCollisionShape& shape, const btTransform& pose) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &shape);
        info.m_startWorldTransform = pose;
        auto& body = *bodies.emplace_back(std::make_unique<btRigidBody>(info));
        if (&shape != &floor) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(&body);
        return body;
    }

    btDiscreteDynamicsWorld& World() { return world; }

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape floor{{50, 0.5f, 200}};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

void BareLibraries(benchmark::State& state) {
    const ShippedGame game(LevelId, EnvironmentId); // Only for its mesh and for where the horde stands.
    const auto count = static_cast<int>(state.range(0));
    NavigationMesh& mesh = *Service<NavigationWorld>().Mesh();
    const Vec3 player = Utilities::PlayerTransform()->Position();

    BareWorld bare;
    btCapsuleShape playerShape(0.4f, 1.0f);
    btCapsuleShape zombieShape(0.55f, 1.4f);
    btTransform playerPose(btQuaternion::getIdentity(), {player.x, player.y + 0.9f, player.z});
    bare.AddBody(playerShape, playerPose);

    dtCrowd crowd;
    crowd.init(count, 0.55f, &mesh.Polygons());
    const dtCrowdAgentParams params{.radius = 0.55f,
                                    .height = 2.5f,
                                    .maxAcceleration = 12.0f,
                                    .maxSpeed = 1.3f,
                                    .collisionQueryRange = 0.55f * 8.0f,
                                    .pathOptimizationRange = 30.0f,
                                    .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                                   DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE};
    std::vector<btRigidBody*> zombies;
    for (int i = 0; i < count; ++i) {
        const Vec3 place = PlaceInHorde(i);
        crowd.addAgent(&place.x, &params);
        zombies.push_back(
            &bare.AddBody(zombieShape, btTransform(btQuaternion::getIdentity(), {place.x, place.y + 1.25f, place.z})));
    }
    // The player stands still, so one request each is enough.
    const std::optional<MeshPoint> target = mesh.Nearest(player, 5.0f);
    for (int i = 0; i < count; ++i) {
        crowd.requestMoveTarget(i, target->polygon, &target->position.x);
    }
    const auto frame = [&] {
        crowd.update(FrameTime, nullptr);
        for (int i = 0; i < count; ++i) {
            const float* at = crowd.getAgent(i)->npos;
            zombies[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at[0], at[1] + 1.25f, at[2]}));
        }
        bare.World().stepSimulation(FrameTime, 1, FrameTime);
        const btVector3 muzzle(player.x, player.y + 1.65f, player.z);
        btCollisionWorld::ClosestRayResultCallback shot(muzzle, muzzle + btVector3(0, 0, 40));
        bare.World().rayTest(shot.m_rayFromWorld, shot.m_rayToWorld, shot);
        benchmark::DoNotOptimize(shot.m_closestHitFraction);
    };
    for (int warmUp = 0; warmUp < 60; ++warmUp) {
        frame();
    }
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) {
        places.push_back(glm::make_vec3(crowd.getAgent(i)->npos));
    }
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    int walked = 0;
    for (int i = 0; i < count; ++i) {
        walked += Distance(glm::make_vec3(crowd.getAgent(i)->npos), places[i]) > 1.0f ? 1 : 0;
    }
    state.counters["walked"] = walked;
    game.Report(state);
}
BENCHMARK(BareLibraries)->Apply(TwoHordes);

} // namespace
