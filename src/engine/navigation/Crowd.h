#pragma once

#include "engine/base/Workers.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NeighbourGrid.h"

#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// What a crowd knows of one walker. The walker fills in the first part before each step; the crowd keeps the rest.
struct CrowdBody {
    MeshPoint place;
    Vec3 velocity;
    Vec3 wanted; ///< The velocity that it would like, on the ground plane.
    float radius = 0.0f;
    float height = 0.0f;
    float acceleration = 0.0f;   ///< The most by which a step may change its velocity, per second.
    float neighbourRange = 0.0f; ///< How far it looks for others to avoid and to be pushed away from.

    Vec3 position;          ///< Where the last step left it, on the mesh.
    int neighbourCount = 0; ///< How many others it found within range in the last step. With none, it avoids nobody.
    dtLocalBoundary walls;  ///< Those near where they were last gathered.

    /// Forgets what the crowd kept, for a walker that has been away from it.
    void Rejoin();
};

/// Steps walkers that choose their own velocities, around each other and the walls of the mesh. Each step changes a
/// walker's velocity towards the one it wants, no faster than its acceleration, and bent around the walls and the
/// nearest others; then it pushes apart those that overlap, and slides each along the mesh.
class Crowd {
public:
    static constexpr int MaxLanes = 4;

    /// A crowd in which many avoid each other plans on `lanes` threads at once.
    explicit Crowd(int lanes = Workers::SpareLanes(MaxLanes));
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    void Step(std::span<CrowdBody* const> bodies, float seconds, NavigationMesh& mesh);

private:
    static constexpr int MaxNeighbours = 6;

    using Neighbour = NeighbourGrid::Neighbour;
    /// A walker's data for the step, side by side with the others', which the step reads many times.
    struct Walker {
        Vec3 position;
        Vec3 velocity;
        Vec3 wanted;
        Vec3 planned; ///< The velocity it would take, before acceleration is reckoned with.
        Vec3 push;
        float radius = 0.0f;
        float height = 0.0f;
        float acceleration = 0.0f;
        float range = 0.0f;
        const dtLocalBoundary* walls = nullptr;
        bool avoids = false;
        int neighbourCount = 0;
        std::array<Neighbour, MaxNeighbours> neighbours;
    };

    using Avoidance = std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)>;

    static Avoidance MakeAvoidance();
    /// Reads the bodies, and refreshes their walls.
    void Gather(std::span<CrowdBody* const> bodies, NavigationMesh& mesh);
    /// Gathers the walls near a walker again once it has moved far enough from where they were gathered.
    static void RefreshWalls(CrowdBody& body, NavigationMesh& mesh);
    /// Finds each walker's neighbours and plans its velocity, on several threads where many avoid others.
    void PlanAll();
    void FindNeighbours(int index);
    void Plan(Walker& walker, dtObstacleAvoidanceQuery& avoidance) const;
    static void Accelerate(Walker& walker, float seconds);
    /// One pass of pushing apart the walkers that overlap.
    void Separate();

    std::vector<Walker> walkers;
    std::vector<Vec3> positions;
    int avoiders = 0; ///< Walkers that avoid others in this step.
    NeighbourGrid grid;
    dtObstacleAvoidanceParams avoidanceSettings;
    std::vector<Avoidance> avoidances; ///< One for each lane of the workers.
    int lanes;
    std::unique_ptr<Workers> workers; ///< Made for the first crowd large enough to share out.
};

} // namespace engine
