#pragma once

#include "characters/rig/InverseKinematic.h"
#include "core/values/AnimatorParameter.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Plants the feet on the ground under them. The clips say how firmly, through two float parameters.
class FootIK : public InverseKinematic {
public:
    static constexpr float DefaultLegDistance = 1.0f;

    static void Describe(engine::TypeBuilder<FootIK>& type);

    /// Never with an animator that lacks either parameter.
    bool IsActive() const override { return InverseKinematic::IsActive() && hasParameters; }
    /// How far above and below a foot the ground is looked for, in metres.
    virtual float GetLegDistance() const { return DefaultLegDistance; }

    // The two ends of the line that looks for the ground.
    static engine::Vec3 GetFootOrigin(engine::Vec3 footPosition, float legDistance);
    static engine::Vec3 GetFootTarget(engine::Vec3 footPosition, float legDistance);
    /// Where the foot bone goes when the sole stands on `point`.
    engine::Vec3 GetFootPosition(engine::Vec3 point) const { return point + engine::Axis::Up * offset; }
    /// Lays the foot flat on ground with that normal.
    static engine::Quat GetFootRotation(const engine::Transform& foot, engine::Vec3 normal);
    /// The difference in height between the last goals of the two feet.
    float GetFootDelta() const { return std::abs(leftFootY - rightFootY); }

    const CoreModules::AnimatorParameter& GetLeftFootParameter() const { return leftFootParameter; }
    void SetLeftFootParameter(CoreModules::AnimatorParameter value) { leftFootParameter = std::move(value); }
    const CoreModules::AnimatorParameter& GetRightFootParameter() const { return rightFootParameter; }
    void SetRightFootParameter(CoreModules::AnimatorParameter value) { rightFootParameter = std::move(value); }
    float GetOffset() const { return offset; }
    void SetOffset(float value) { offset = value; }
    float GetRange() const { return range; }
    void SetRange(float value) { range = value; }
    engine::LayerMask GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(engine::LayerMask value) { cullingLayer = value; }

protected:
    void OnStart() override;
    void OnCalculateIK(int layerIndex) override;

private:
    void PlaceFoot(engine::Limb limb, engine::Ref<engine::Transform> foot, float weight, float& height) const;

    CoreModules::AnimatorParameter leftFootParameter = "Left Foot IK Weight";
    CoreModules::AnimatorParameter rightFootParameter = "Right Foot IK Weight";
    float offset = 0.125f;             ///< From the sole up to the foot bone, in metres.
    float range = 1.0f;                ///< Stored only.
    engine::LayerMask cullingLayer{1}; ///< The ground.

    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    float leftFootY = 0.0f;
    float rightFootY = 0.0f;
    bool hasParameters = false;
};

} // namespace TarnwickFPSRuntime::SystemModules
