#pragma once

#include "engine/Engine.h"

#include <span>

namespace TarnwickFPSRuntime::AIModules::Vision {

enum class TargetSelection { First, Nearest, Distant };
inline engine::EnumNames NamesOf(TargetSelection) {
    return "First Nearest Distant";
}

class IVisionTarget {
public:
    virtual ~IVisionTarget() = default;

    /// As the last pass left them, so an entry may have been destroyed since.
    virtual std::span<const engine::Ref<engine::Transform>> GetVisibleTargets() const = 0;
    // Each gives a living target or none. Distances are horizontal, and of equals the earlier target wins.
    virtual engine::Ref<engine::Transform> GetFirstTarget() const = 0;
    virtual engine::Ref<engine::Transform> GetNearestTarget() const = 0;
    virtual engine::Ref<engine::Transform> GetDistantTarget() const = 0;
};

class IVisionCallback {
public:
    virtual ~IVisionCallback() = default;

    /// For every visible target, in every pass.
    engine::Event<engine::Ref<engine::Transform>> OnTargetBecomeVisible;
    /// Once, when a pass finds that all are gone.
    engine::Event<> OnTargetsBecomeInvisible;
};

/// A character's eyes. Several may sit on one object.
class FieldOfView : public engine::Component, public IVisionTarget, public IVisionCallback {
public:
    static void Describe(engine::TypeBuilder<FieldOfView>& type);

    engine::Ref<engine::Transform> GetFirstTarget() const override { return Cheapest(0.0f); }
    engine::Ref<engine::Transform> GetNearestTarget() const override { return Cheapest(1.0f); }
    engine::Ref<engine::Transform> GetDistantTarget() const override { return Cheapest(-1.0f); }

private:
    /// The target for which `weight` times its distance is least.
    engine::Ref<engine::Transform> Cheapest(float weight) const;
};

/// The target that `selection` picks; none without a field of view.
engine::Ref<engine::Transform> SelectTarget(engine::Ref<FieldOfView> fieldOfView, TargetSelection selection);

} // namespace TarnwickFPSRuntime::AIModules::Vision
