#pragma once

#include "ai/conditions/Comparison.h"
#include "ai/controller/Condition.h"
#include "core/routines/CoroutineObject.h"

namespace engine {
class NavigationAgent;
}
namespace TarnwickFPSRuntime::AIModules::Vision {
class IVisionCallback;
}

namespace TarnwickFPSRuntime::AIModules::Conditions {

/// Holds during the last steps of a path, while what is left of it is about the agent's stopping distance.
class OnDestinationReachCondition final : public Condition {
public:
    static void Describe(engine::TypeBuilder<OnDestinationReachCondition>& type);

    bool IsExecuted() override;

private:
    void OnInitialize(AIController& controller) override;

    float tolerance = 0.1f; ///< Metres.

    engine::Ref<engine::NavigationAgent> navMeshAgent;
};

/// Holds while the straight distance to a target stands to `distance` as `comparison` says; never without a target.
class DistanceCondition : public Condition {
public:
    static void Describe(engine::TypeBuilder<DistanceCondition>& type);

    bool IsExecuted() override;

    engine::Ref<engine::Transform> GetTargetReference() const { return targetReference; }
    void SetTargetReference(engine::Ref<engine::Transform> value) { targetReference = value; }
    Comparison GetComparison() const { return comparison; }
    void SetComparison(Comparison value) { comparison = value; }
    float GetDistance() const { return distance; }
    void SetDistance(float value) { distance = value; }

protected:
    float DistanceTo(const engine::Transform& other) const;

    engine::Ref<engine::Transform> targetReference;

private:
    Comparison comparison = Comparison::Equal;
    float distance = 0.0f; ///< Metres.
};

/// Measures to a given transform. While that is missing, it looks once a second for an object with `targetTag`.
class DistanceTransformCondition final : public DistanceCondition {
public:
    /// Tells tools which of the two settings to show.
    enum class Target { Automatically, Manual };
    friend engine::EnumNames NamesOf(Target) { return "Automatically Manual"; }

    static void Describe(engine::TypeBuilder<DistanceTransformCondition>& type);

    bool IsExecuted() override;

    Target GetTarget() const { return target; }
    void SetTarget(Target value) { target = value; }
    const std::string& GetTargetTag() const { return targetTag; }
    void SetTargetTag(std::string value) { targetTag = std::move(value); }

private:
    void OnInitialize(AIController& controller) override;
    void OnResume() override;
    engine::Routine SearchTarget();

    Target target = Target::Automatically;
    std::string targetTag;

    CoreModules::CoroutineObject<> searchCoroutine;
};

/// Measures to the nearest target that the character has seen while this behaviour was active. It never forgets a
/// living one, even out of view.
class DistanceTargetCondition final : public DistanceCondition {
public:
    static void Describe(engine::TypeBuilder<DistanceTargetCondition>& type);

private:
    void OnInitialize(AIController& controller) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTargetSeen(engine::Ref<engine::Transform> seen);

    engine::Ref<Vision::IVisionCallback> vision;
};

} // namespace TarnwickFPSRuntime::AIModules::Conditions
