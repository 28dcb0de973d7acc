#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

class AgentMotion;

/// This run's mesh and crowd. Agents plan for themselves; the crowd only bends their steps around each other.
class NavigationWorld final : public Object {
public:
    NavigationWorld();

    void Add(NavigationSurface& surface);
    void Remove(NavigationSurface& surface);
    /// Drops the mesh if it is that surface's.
    void Invalidate(const NavigationSurface& surface);
    /// Null if there is none. It is baked on first use, so a level may still be moved into place once instantiated.
    NavigationMesh* Mesh();
    /// Changes whenever the mesh does.
    int MeshVersion() const { return meshVersion; }

    void Add(AgentMotion& agent);
    void Remove(AgentMotion& agent);

private:
    struct Member {
        AgentMotion* agent = nullptr;
        bool walks = false; ///< Whether it took part in the crowd's last step.
    };

    void Update();
    /// Asks for the data of the agents that a loop over the members reaches soon after `index`.
    void PrefetchAhead(std::size_t index) const;

    std::vector<NavigationSurface*> surfaces; ///< In order of enabling.
    std::vector<Member> members;
    std::unique_ptr<NavigationMesh> mesh;
    std::vector<CrowdBody*> walkers; ///< Those of the members that take part in this step.
    Crowd crowd;
    bool baked = false;
    int meshVersion = 0;
};

} // namespace engine
