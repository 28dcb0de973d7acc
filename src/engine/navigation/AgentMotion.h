#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationWorld.h"

#include <DetourPathCorridor.h>

namespace engine {

/// The workings of a `NavigationAgent`: its place on the mesh, its corridor of polygons and its steering.
class AgentMotion {
public:
    explicit AgentMotion(NavigationAgent& agent) : agent(agent) {}
    ~AgentMotion();

    void Enable();
    void Disable();

    /// Catches up with a new mesh or a moved object, and tells whether the agent is on the mesh.
    bool Sync();
    /// Leaves the mesh if there is none near `position`. The destination is kept.
    bool MoveTo(Vec3 position);

    // These need the agent to be on the mesh.
    MeshPoint Place() const;
    bool Aim(Vec3 target);
    Vec3 PathEnd() const;
    float RemainingDistance();
    /// Asks for the memory that a step reads first, ahead of the step.
    void Prefetch() const;
    /// What the crowd keeps of the agent.
    CrowdBody& Body() { return body; }
    /// Tells the crowd where the agent is and how it would like to move.
    void BeginStep(float seconds);
    /// Takes the step that the crowd allowed.
    void EndStep(float seconds);

    std::optional<Vec3> destination; ///< As it was asked for, so that it outlasts the mesh.
    bool partial = false;
    bool stopped = false;
    Vec3 velocity;

private:
    /// What lies ahead on the path.
    struct Outlook {
        Vec3 nextCorner;
        float remaining = 0.0f;
    };

    NavigationMesh& Mesh() const;
    void JumpTo(const MeshPoint& point);
    void SlideTo(Vec3 position);
    void Plan(const MeshPoint& goal);
    const Outlook& LookAhead();
    /// Halts the agent if it is within its stopping distance.
    bool Arrive();
    Vec3 WantedVelocity(float seconds);
    void MoveObject(float seconds);

    NavigationAgent& agent;
    dtPathCorridor corridor;
    CrowdBody body;
    dtPolyRef goalPolygon = 0; ///< The one that the corridor was planned for, reached or not.
    std::optional<Outlook> outlook;
    Vec3 objectPosition; ///< As last seen, to notice when something else moves the object.
    int meshVersion = -1;
    bool enabled = false;
    bool onMesh = false;
};

} // namespace engine
