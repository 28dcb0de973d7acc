#pragma once

#include "ai/tasks/AgentNode.h"

#include <optional>

// Tasks that move, turn and pose the agent.

namespace engine {
class Animator;
class NavigationAgent;
} // namespace engine

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Walks the navigation mesh to a variable's transform, which it follows, or to a variable's point. Succeeds once it
/// stands within `tolerance`, and fails if there is no whole path. The agent stops when the node ends or is aborted.
class AgentSetDestinationNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<AgentSetDestinationNode>& type);

private:
    void OnInitialize() override;
    void OnEntry() override;
    State OnUpdate() override;
    void OnExit() override;
    std::optional<engine::Vec3> FindDestination();

    std::string speedVariable;
    float speed = 5.0f; ///< Metres per second.
    std::string stoppingDistanceVariable;
    float stoppingDistance = 0.1f; ///< Has no effect: the agent stops at `tolerance`.
    std::string updateRotationVariable;
    bool updateRotation = true;
    std::string accelerationVariable;
    float acceleration = 40.0f;
    std::string toleranceVariable; ///< Has no effect.
    float tolerance = 1.0f;        ///< Metres.
    TargetType targetType = TargetType::Transform;
    std::string transformVariable;
    std::string positionVariable;
    engine::Vec3 position; ///< Only ever taken from its variable.

    engine::Ref<engine::NavigationAgent> agent;
    engine::Ref<engine::Transform> targetTransform;
};

/// Halts the navigation agent, which keeps its path. Always succeeds.
class AgentStopNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<AgentStopNode>& type);

private:
    void OnInitialize() override;
    State OnUpdate() override;

    engine::Ref<engine::NavigationAgent> agent;
};

/// Moves the body in a straight line, through anything, until it is within `tolerance` and, if asked, faces the target.
class MoveTowardsNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<MoveTowardsNode>& type);

private:
    void OnEntry() override;
    State OnUpdate() override;

    std::string speedVariable;
    float speed = 0.0f; ///< Metres per second.
    std::string toleranceVariable;
    float tolerance = 1.0f; ///< Metres.
    std::string lookAtTargetVariable;
    bool lookAtTarget = true;
    std::string rotationSpeedVariable;
    float rotationSpeed = 5.0f; ///< The share of the remaining angle, per second.
    TargetType targetType = TargetType::Transform;
    std::string transformVariable;
    std::string positionVariable;
    engine::Vec3 position;

    engine::Ref<engine::Transform> targetTransform;
    std::optional<engine::Quat> desiredRotation; ///< Kept while the target is straight above or below.
};

/// Turns the body, level, until it faces the target. A transform variable that is empty fails; a name that matches no
/// variable turns it to the identity.
class RotateTowardsNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<RotateTowardsNode>& type);

private:
    void OnEntry() override { Fetch(rotationSpeedVariable, rotationSpeed); }
    State OnUpdate() override;
    std::optional<engine::Quat> FindTargetRotation();

    std::string rotationSpeedVariable;
    float rotationSpeed = 5.0f; ///< The share of the remaining angle, per second.
    TargetType targetType = TargetType::Transform;
    std::string transformVariable;
    std::string pointVariable;
    engine::Vec3 point;
};

/// Points a hinge of the body at the target. Without a target it straightens the hinge and fails.
class LookIKNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<LookIKNode>& type);

private:
    void OnInitialize() override { lookHinge = FindPart(lookHingeName); }
    void OnEntry() override { Fetch(targetVariable, target); }
    State OnUpdate() override;

    std::string lookHingeName = "Look Hinge";
    std::string targetVariable;
    engine::Ref<engine::Transform> target;

    engine::Ref<engine::Transform> lookHinge;
};

/// Sets the animator's "IsCrouched".
class CrouchNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<CrouchNode>& type);

private:
    void OnInitialize() override;
    State OnUpdate() override;
    bool IsHeadExposed() const;

    bool procedural = false; ///< Crouches, and succeeds, only where no wall stands within `radius` at `heightOffset`.
    std::string heightOffsetVariable;
    float heightOffset = 1.635f;
    std::string radiusVariable;
    float radius = 1.0f;
    engine::LayerMask wallLayer;
    std::string crouchVariable;
    bool crouch = false; ///< What is set when it is not procedural.

    engine::Ref<engine::Animator> animator;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
