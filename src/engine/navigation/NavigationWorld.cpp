#include "engine/navigation/NavigationWorld.h"

#include "engine/base/Prefetch.h"
#include "engine/frame/World.h"
#include "engine/navigation/AgentMotion.h"

#include <algorithm>

namespace engine {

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
        for (Member& member : members) {
            member.walks = false; // What the crowd kept of them lies on the old mesh.
        }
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
        members.erase(member);
    }
}

void NavigationWorld::Update() {
    const float seconds = Time::Delta();
    if (Mesh() == nullptr || members.empty() || seconds <= 0.0f) {
        return;
    }
    // A large crowd's data does not stay in the cache from one walk over the agents to the next, so one walk both
    // finds those that walk and starts each one's step.
    walkers.clear();
    for (std::size_t i = 0; i < members.size(); ++i) {
        PrefetchAhead(i);
        Member& member = members[i];
        const bool walked = std::exchange(member.walks, member.agent->Sync());
        if (member.walks) {
            if (!walked) {
                member.agent->Body().Rejoin();
            }
            member.agent->BeginStep(seconds);
            walkers.push_back(&member.agent->Body());
        }
    }
    crowd.Step(walkers, seconds, *mesh);
    for (std::size_t i = 0; i < members.size(); ++i) {
        PrefetchAhead(i);
        if (members[i].walks) {
            members[i].agent->EndStep(seconds);
        }
    }
}

// A large crowd outgrows the processor's cache, and each agent's data lies in several places.
void NavigationWorld::PrefetchAhead(std::size_t index) const {
    if (const std::size_t far = index + 2 * PrefetchDistance; far < members.size()) {
        Prefetch(members[far].agent);
    }
    if (const std::size_t near = index + PrefetchDistance; near < members.size()) {
        members[near].agent->Prefetch();
    }
}

} // namespace engine
