#include "engine/navigation/NavigationWorld.h"

#include "engine/base/Prefetch.h"
#include "engine/frame/World.h"
#include "engine/navigation/AgentMotion.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t SmallestCrowd = 64;
/// Sizes the cells in which the crowd looks for neighbours; larger agents work too.
constexpr float UsualRadius = 0.6f;

} // namespace

NavigationWorld::NavigationWorld() {
    World::On(Phase::Navigation).Add(this, &NavigationWorld::Update);
}

void NavigationWorld::Add(NavigationSurface& surface) {
    surfaces.push_back(&surface);
    Invalidate(surface);
}

void NavigationWorld::Remove(NavigationSurface& surface) {
    Invalidate(surface);
    std::erase(surfaces, &surface);
}

void NavigationWorld::Invalidate(const NavigationSurface& surface) {
    if (!surfaces.empty() && surfaces.back() == &surface) {
        crowd.reset();
        mesh.reset();
        baked = false;
        ++meshVersion;
    }
}

NavigationMesh* NavigationWorld::Mesh() {
    if (!std::exchange(baked, true) && !surfaces.empty()) {
        Guarded(*surfaces.back(), [this] { mesh = surfaces.back()->Bake(); });
    }
    return mesh.get();
}

void NavigationWorld::Add(AgentMotion& agent) {
    members.push_back({&agent});
}

void NavigationWorld::Remove(AgentMotion& agent) {
    const auto member = std::ranges::find(members, &agent, &Member::agent);
    if (member != members.end()) {
        FreeSlot(*member);
        members.erase(member);
    }
}

void NavigationWorld::Update() {
    const float seconds = Time::Delta();
    if (Mesh() == nullptr || members.empty() || seconds <= 0.0f) {
        return;
    }
    if (!crowd || std::cmp_less(crowd->getAgentCount(), members.size())) {
        MakeCrowd();
    }
    // A large crowd's data does not stay in the cache from one walk over the agents to the next, so one walk both
    // gives the slots and starts each agent's step.
    for (std::size_t i = 0; i < members.size(); ++i) {
        PrefetchAhead(i);
        Member& member = members[i];
        if (AssignSlot(member)) {
            member.agent->BeginStep(*crowd->getEditableAgent(member.slot), seconds);
        }
    }
    crowd->update(seconds, nullptr);
    for (std::size_t i = 0; i < members.size(); ++i) {
        PrefetchAhead(i);
        if (members[i].slot >= 0) {
            members[i].agent->EndStep(*crowd->getAgent(members[i].slot), seconds);
        }
    }
}

// A large crowd outgrows the processor's cache, and each agent's data lies in several places.
void NavigationWorld::PrefetchAhead(std::size_t index) const {
    if (const std::size_t far = index + 2 * PrefetchDistance; far < members.size()) {
        Prefetch(members[far].agent);
    }
    if (const std::size_t near = index + PrefetchDistance; near < members.size()) {
        const Member& member = members[near];
        member.agent->Prefetch();
        if (const dtCrowdAgent* body = member.slot >= 0 ? crowd->getAgent(member.slot) : nullptr) {
            Prefetch(body->npos);
            Prefetch(&body->params);
        }
    }
}

bool NavigationWorld::AssignSlot(Member& member) {
    if (!member.agent->Sync()) {
        FreeSlot(member);
    } else if (member.slot < 0) {
        const Vec3 position = member.agent->Place().position;
        const dtCrowdAgentParams setByEachStep{};
        member.slot = crowd->addAgent(&position.x, &setByEachStep);
    }
    return member.slot >= 0;
}

// The crowd hashes the cells in which it looks for neighbours into four buckets for each of its places. Agents that
// stand in a regular pattern fill those buckets unevenly, and twice the places a crowd needs keep its searches short.
void NavigationWorld::MakeCrowd() {
    crowd = std::make_unique<dtCrowd>();
    crowd->init(static_cast<int>(std::bit_ceil(std::max(2 * members.size(), SmallestCrowd))), UsualRadius,
                &mesh->Polygons());
    // About 20 candidate velocities for each agent, a third of the library's default.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1.5f;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (Member& member : members) {
        member.slot = -1;
    }
}

void NavigationWorld::FreeSlot(Member& member) {
    if (crowd && member.slot >= 0) {
        crowd->removeAgent(member.slot);
    }
    member.slot = -1;
}

} // namespace engine
