#pragma once

#include "ai/tasks/AgentNode.h"
#include "ai/vision/NearbyColliders.h"
#include "characters/health/DamageInfo.h"

// Conditions on what the agent notices. Each stores what it has learnt in those of its variables that exist.

namespace TarnwickFPSRuntime::SystemModules {
class ObjectHealth;
}

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Succeeds while the middle of a collider with the tag is in view, and stores the nearest such object.
class SeeObjectNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<SeeObjectNode>& type);

private:
    State OnUpdate() override;
    bool IsInView(engine::Vec3 eye, engine::Vec3 point) const;

    std::string objectTag = "Player";
    std::string fovVariable;
    float fov = 90.0f;                ///< Degrees, from edge to edge.
    std::string heightOffsetVariable; ///< Has no effect.
    float heightOffset = 1.635f;      ///< Of the eye.
    std::string maxDistanceVariable;
    float maxDistance = 10.0f;
    /// Leave the target's own layer out, or it hides itself.
    engine::LayerMask obstacleLayer = engine::LayerMask::Everything();
    std::string targetVariable;
    std::string lastPositionVariable; ///< Written only along with the target.

    Vision::NearbyColliders nearby;
};

/// Succeeds once if the agent's `ObjectHealth` has been hit since this node was last ticked.
class OnTakeDamageNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<OnTakeDamageNode>& type);

    ~OnTakeDamageNode() override;

private:
    void OnInitialize() override;
    State OnUpdate() override;
    void OnTakeDamage(float amount, const SystemModules::DamageInfo& info);

    std::string storedVariable; ///< Set to true.
    std::string senterVariable;
    std::string damagePointVariable; ///< Where the sender is now; without one, where the hit landed.
    std::string healthVariable;

    engine::Ref<SystemModules::ObjectHealth> objectHealth;
    SystemModules::DamageInfo damageInfo; ///< Of the last hit.
    bool takenDamage = false;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
