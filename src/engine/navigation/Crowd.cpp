#include "engine/navigation/Crowd.h"

#include "engine/base/Prefetch.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {
namespace {

/// Cells a little smaller than the usual walker's neighbour range.
constexpr float CellSize = 1.8f;
/// Walls are gathered again once a walker has moved this share of its neighbour range.
constexpr float WallsRefreshShare = 0.25f;
constexpr int MaxWalls = 8;
constexpr int SeparationPasses = 4;
/// How much of an overlap one pass undoes, between the two walkers together.
constexpr float SeparationShare = 0.7f;
constexpr float Coincident = 1e-4f;
constexpr float CoincidentPush = 0.01f;
constexpr float SlowestMove = 1e-4f;
/// A crowd in which this many walkers or more avoid others shares its planning out between threads, in runs of
/// `WalkersPerRun`. Avoiding takes a walker some microseconds, and the threads take tens to wake: a horde of 50 plans
/// faster on one thread, one of 100 on several.
constexpr int SharedFrom = 64;
constexpr int WalkersPerRun = 16;

/// About 20 candidate velocities for each walker, in two rings refined twice.
dtObstacleAvoidanceParams AvoidanceSettings() {
    dtObstacleAvoidanceParams settings{};
    settings.velBias = 0.5f;
    settings.weightDesVel = 2.0f;
    settings.weightCurVel = 0.75f;
    settings.weightSide = 0.75f;
    settings.weightToi = 2.5f;
    settings.horizTime = 1.5f;
    settings.gridSize = 33;
    settings.adaptiveDivs = 5;
    settings.adaptiveRings = 2;
    settings.adaptiveDepth = 2;
    return settings;
}

} // namespace

void CrowdBody::Rejoin() {
    neighbourCount = 0;
    walls.reset();
}

Crowd::Crowd(int lanes) : grid(CellSize), avoidanceSettings(AvoidanceSettings()), lanes(lanes) {
    avoidances.push_back(MakeAvoidance());
}

Crowd::~Crowd() = default;

Crowd::Avoidance Crowd::MakeAvoidance() {
    Avoidance avoidance(dtAllocObstacleAvoidanceQuery(), &dtFreeObstacleAvoidanceQuery);
    if (!avoidance || !avoidance->init(MaxNeighbours, MaxWalls)) {
        throw std::bad_alloc();
    }
    return avoidance;
}

// Each body lies with its agent, away from the others, so the step reads what it needs of them in one loop at the
// start and writes them in one loop at the end, asking for the next ones' memory ahead of both.
void Crowd::Step(std::span<CrowdBody* const> bodies, float seconds, NavigationMesh& mesh) {
    Gather(bodies, mesh);
    grid.Build(positions);
    PlanAll();
    for (Walker& walker : walkers) {
        Accelerate(walker, seconds);
    }
    for (int pass = 0; pass < SeparationPasses; ++pass) {
        Separate();
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i + PrefetchDistance < bodies.size()) {
            Prefetch(bodies[i + PrefetchDistance]);
        }
        CrowdBody& body = *bodies[i];
        body.velocity = walkers[i].velocity;
        body.position = mesh.Slide(body.place, walkers[i].position);
        body.neighbourCount = walkers[i].neighbourCount;
    }
}

void Crowd::Gather(std::span<CrowdBody* const> bodies, NavigationMesh& mesh) {
    walkers.resize(bodies.size());
    positions.resize(bodies.size());
    avoiders = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i + PrefetchDistance < bodies.size()) {
            Prefetch(bodies[i + PrefetchDistance]);
            Prefetch(bodies[i + PrefetchDistance]->walls.getCenter());
        }
        CrowdBody& body = *bodies[i];
        RefreshWalls(body, mesh);
        Walker& walker = walkers[i];
        walker.position = positions[i] = body.place.position;
        walker.velocity = body.velocity;
        walker.wanted = body.wanted;
        walker.radius = body.radius;
        walker.height = body.height;
        walker.acceleration = body.acceleration;
        walker.range = body.neighbourRange;
        walker.walls = &body.walls;
        // Alone in the last step it has nobody to avoid, and avoidance would only make it shy of the corners that it
        // means to cut.
        walker.avoids = body.neighbourCount > 0 && !IsZero(body.wanted);
        avoiders += walker.avoids ? 1 : 0;
        walker.neighbourCount = 0;
    }
}

void Crowd::RefreshWalls(CrowdBody& body, NavigationMesh& mesh) {
    const float refresh = body.neighbourRange * WallsRefreshShare;
    if (dtVdist2DSqr(&body.place.position.x, body.walls.getCenter()) > refresh * refresh ||
        !body.walls.isValid(mesh.Query(), mesh.Filter())) {
        body.walls.update(body.place.polygon, &body.place.position.x, body.neighbourRange, mesh.Query(), mesh.Filter());
    }
}

// What each walker finds and plans depends only on where all of them were and what they wanted.
void Crowd::PlanAll() {
    const auto plan = [&](int begin, int end, int lane) {
        for (int i = begin; i < end; ++i) {
            FindNeighbours(i);
            Plan(walkers[i], *avoidances[lane]);
        }
    };
    const int count = static_cast<int>(walkers.size());
    if (avoiders < SharedFrom || lanes == 1) {
        plan(0, count, 0);
        return;
    }
    if (!workers) {
        while (std::ssize(avoidances) < lanes) {
            avoidances.push_back(MakeAvoidance());
        }
        workers = std::make_unique<Workers>(lanes);
    }
    workers->ForEach(count, WalkersPerRun, plan);
}

// The nearest others within range whose heights overlap its own.
void Crowd::FindNeighbours(int index) {
    Walker& walker = walkers[index];
    const auto overlaps = [&](int other) {
        const Walker& near = walkers[other];
        return other != index && std::abs(walker.position.y - near.position.y) < (walker.height + near.height) / 2.0f;
    };
    walker.neighbourCount = grid.Nearest(walker.position, walker.range, overlaps, walker.neighbours);
}

void Crowd::Plan(Walker& walker, dtObstacleAvoidanceQuery& avoidance) const {
    if (!walker.avoids) {
        walker.planned = walker.wanted;
        return;
    }
    avoidance.reset();
    for (int i = 0; i < walker.neighbourCount; ++i) {
        const Walker& near = walkers[walker.neighbours[i].index];
        avoidance.addCircle(&near.position.x, near.radius, &near.velocity.x, &near.wanted.x);
    }
    for (int i = 0; i < walker.walls->getSegmentCount(); ++i) {
        const float* wall = walker.walls->getSegment(i);
        // A wall that it stands behind cannot be walked into.
        if (dtTriArea2D(&walker.position.x, wall, wall + 3) >= 0.0f) {
            avoidance.addSegment(wall, wall + 3);
        }
    }
    avoidance.sampleVelocityAdaptive(&walker.position.x, walker.radius, Length(walker.wanted), &walker.velocity.x,
                                     &walker.wanted.x, &walker.planned.x, &avoidanceSettings);
}

void Crowd::Accelerate(Walker& walker, float seconds) {
    const float most = walker.acceleration * seconds;
    Vec3 change = walker.planned - walker.velocity;
    if (const float length = Length(change); length > most) {
        change *= most / length;
    }
    walker.velocity += change;
    if (Length(walker.velocity) > SlowestMove) {
        walker.position += walker.velocity * seconds;
    } else {
        walker.velocity = {};
    }
}

void Crowd::Separate() {
    const int count = static_cast<int>(walkers.size());
    for (int i = 0; i < count; ++i) {
        Walker& walker = walkers[i];
        walker.push = {};
        float pushes = 0.0f;
        for (int n = 0; n < walker.neighbourCount; ++n) {
            const int other = walker.neighbours[n].index;
            const Walker& near = walkers[other];
            Vec3 offset = walker.position - near.position;
            offset.y = 0.0f;
            const float reach = walker.radius + near.radius;
            float distance = SqrLength(offset);
            if (distance > reach * reach) {
                continue;
            }
            distance = std::sqrt(distance);
            float share = 0.0f;
            if (distance < Coincident) {
                // One on top of the other: each goes off to a different side of the way it wants to go.
                const Vec3 side(walker.wanted.z, 0.0f, -walker.wanted.x);
                offset = i > other ? -side : side;
                share = CoincidentPush;
            } else {
                share = (1.0f / distance) * ((reach - distance) * 0.5f) * SeparationShare;
            }
            walker.push += offset * share;
            pushes += 1.0f;
        }
        if (pushes > 0.0f) {
            walker.push *= 1.0f / pushes;
        }
    }
    for (Walker& walker : walkers) {
        walker.position += walker.push;
    }
}

} // namespace engine
