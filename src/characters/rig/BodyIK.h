#pragma once

#include "characters/rig/InverseKinematic.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Turns body, head and eyes smoothly towards a target.
class BodyIK final : public InverseKinematic, public LookAtWeights {
public:
    static void Describe(engine::TypeBuilder<BodyIK>& type);

    bool IsActive() const override { return InverseKinematic::IsActive() && target; }

    engine::Ref<engine::Transform> GetTarget() const { return target; }
    void SetTarget(engine::Ref<engine::Transform> value) { target = value; }
    float GetWeight() const { return weight; }
    void SetWeight(float value) { weight = value; }
    float GetSmoothTime() const { return smoothTime; }
    void SetSmoothTime(float value) { smoothTime = value; }

private:
    void OnCalculateIK(int layerIndex) override;

    engine::Ref<engine::Transform> target;
    float smoothTime = 15.0f; ///< A rate, per second.

    engine::Vec3 ikPosition; ///< The point looked at, which trails the target.
};

} // namespace TarnwickFPSRuntime::SystemModules
