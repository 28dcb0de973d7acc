#pragma once

#include "ai/tasks/AgentNode.h"

// Tasks that work out a place and store it in the `Vector3Variable` named by `storageVariable`; they fail without one.

namespace engine {
class Collider;
}

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// The point `radius` metres to one side of a target, or the wall that comes first.
class BypassPositionNode final : public ActionNode {
public:
    /// As the target sees it.
    enum class Direction { Front, Behind, Leftward, Rightward };
    friend engine::EnumNames NamesOf(Direction) { return "Front Behind Leftward Rightward"; }

    static void Describe(engine::TypeBuilder<BypassPositionNode>& type);

private:
    void OnEntry() override;
    State OnUpdate() override { return SucceedIf(target && Store(storageVariable, position)); }

    std::string targetVariable;
    Direction direction = Direction::Front;
    std::string radiusVariable; ///< Has no effect.
    float radius = 0.0f;
    engine::LayerMask wallLayer{1};
    std::string storageVariable;

    engine::Ref<engine::Transform> target;
    engine::Vec3 position;
};

/// Of the spots beside nearby obstacles that are hidden from a threat, the one farthest from it. Fails if there is
/// none. The whole search takes one tick and many rays, so tick it once for each move and not in every frame.
class CoverPositionNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<CoverPositionNode>& type);

private:
    State OnUpdate() override;
    void AddPointsAround(const engine::Collider& obstacle);
    bool IsAvailable(engine::Vec3 point) const;

    std::string hideFromVariable;
    std::string pointDensityVariable;
    int pointDensity = 4; ///< Rays for each side of an obstacle.
    std::string minMaxDistanceVariable;
    engine::Vec2 minMaxDistance{5.0f, 10.0f}; ///< From the agent to the spot, both ends excluded.
    std::string shelterOffsetVariable;
    float shelterOffset = 0.5f; ///< From the obstacle to the spot.
    engine::LayerMask coverSurfaceLayer;
    std::string storageVariable;

    engine::Ref<engine::Transform> hideFrom;
    std::vector<engine::Vec3> hidePoints;
    std::vector<engine::Vec3> availablePoints;
};

/// A random point of a level disc.
class RandomPositionNode final : public AgentNode {
public:
    /// `Relative` centres the disc on `relativePosition`, and `Absolute` on the agent.
    enum class Position { Relative, Absolute };
    friend engine::EnumNames NamesOf(Position) { return "Relative Absolute"; }

    static void Describe(engine::TypeBuilder<RandomPositionNode>& type);

private:
    State OnUpdate() override;

    Position positionType = Position::Relative;
    std::string relativePositionVariable;
    engine::Vec3 relativePosition; ///< In the world.
    std::string radiusVariable;
    float radius = 0.0f;
    std::string storageVariable;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
