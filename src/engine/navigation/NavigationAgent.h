#pragma once

#include "engine/navigation/Navigation.h"

#include <memory>

namespace engine {

class AgentMotion;

/// How an agent moves. An agent's fields in data have the same names; changes take effect at once.
struct AgentSettings {
    static void Describe(TypeBuilder<AgentSettings>& type);

    float speed = 3.5f;            ///< Metres per second.
    float acceleration = 8.0f;     ///< Metres per second squared, also for braking.
    float turnSpeed = 360.0f;      ///< Degrees per second.
    float stoppingDistance = 0.0f; ///< It has arrived when this many metres of its path are left.
    float radius = 0.5f;           ///< The room it keeps from other agents. Walls go by the surface's radius.
    float height = 2.0f;
    float baseOffset = 0.0f;    ///< How far the object stands above the mesh.
    bool updatePosition = true; ///< Off, it only plans: `NextPosition` moves and the object does not.
    bool updateRotation = true; ///< Whether it turns the object the way it walks.
};

/// Walks its object across the navigation mesh, around other agents. Paths are planned inside the call that asks for
/// them, so none is ever pending. Moving the object moves the agent too, unless it only plans. While it is disabled or
/// off the mesh, every call is harmless; disabling drops the path and ends a stop.
class NavigationAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavigationAgent>& type);

    NavigationAgent();
    ~NavigationAgent() override;

    AgentSettings& Settings() { return settings; }
    const AgentSettings& Settings() const { return settings; }

    /// Heads for the walkable point nearest to `destination`. Cheap enough to call every frame; it does not resume a
    /// stopped agent. False if the agent is not on the mesh.
    bool SetDestination(Vec3 destination);
    /// Where its path ends; its own position if it has none.
    Vec3 Destination() const;
    /// Plans from where it stands, without changing its course. False if the path is invalid.
    bool FindPath(Vec3 destination, NavigationPath& path) const;
    /// Heads for the destination of `path`. False if that is invalid.
    bool SetPath(const NavigationPath& path);
    void ClearPath();
    /// Arriving drops a complete path. A partial one is kept, with the agent standing at its end.
    bool HasPath() const;
    /// `Complete` when it has no path.
    PathStatus GetPathStatus() const;
    /// Metres along the path; 0 when it has none.
    float RemainingDistance() const;

    /// A stopped agent brakes, keeps its path, and is not pushed aside by others.
    bool IsStopped() const;
    void SetStopped(bool value);
    /// Exactly zero once it has arrived or stands.
    Vec3 Velocity() const;

    bool IsOnMesh() const;
    /// Puts agent and object at `position` and drops the path. False if there is no mesh near.
    bool Warp(Vec3 position);
    /// Where the agent is, which is not where the object is while it only plans.
    Vec3 NextPosition() const;
    /// Moves the agent, keeping its path.
    void SetNextPosition(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;

    AgentSettings settings;
    std::unique_ptr<AgentMotion> motion;
};

} // namespace engine
