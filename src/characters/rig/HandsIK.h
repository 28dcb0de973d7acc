#pragma once

#include "characters/rig/InverseKinematic.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Pulls each hand smoothly to its target. A hand that gains a target sets out from where the animation has it.
class HandsIK final : public InverseKinematic {
public:
    static void Describe(engine::TypeBuilder<HandsIK>& type);

    void CalculateLeftHandIK();
    void CalculateRightHandIK();

    engine::Ref<engine::Transform> GetLeftHandTarget() const { return leftHandTarget; }
    void SetLeftHandTarget(engine::Ref<engine::Transform> value) { leftHandTarget = value; }
    float GetLeftHandWeight() const { return leftHandWeight; }
    void SetLeftHandWeight(float value) { leftHandWeight = value; }
    float GetLeftHandSmooth() const { return leftHandSmooth; }
    void SetLeftHandSmooth(float value) { leftHandSmooth = value; }
    engine::Ref<engine::Transform> GetRightHandTarget() const { return rightHandTarget; }
    void SetRightHandTarget(engine::Ref<engine::Transform> value) { rightHandTarget = value; }
    float GetRightHandWeight() const { return rightHandWeight; }
    void SetRightHandWeight(float value) { rightHandWeight = value; }
    float GetRightHandSmooth() const { return rightHandSmooth; }
    void SetRightHandSmooth(float value) { rightHandSmooth = value; }

private:
    /// How far a hand has come on its way to the target.
    struct Progress {
        engine::Vec3 position;
        engine::Quat rotation;
        bool underWay = false;

        void Follow(engine::IkGoal& goal, engine::Ref<engine::Transform> target, float weight, float rate);
    };

    void OnCalculateIK(int layerIndex) override;

    engine::Ref<engine::Transform> leftHandTarget;
    float leftHandWeight = 1.0f;
    float leftHandSmooth = 10.0f; ///< Per second.
    engine::Ref<engine::Transform> rightHandTarget;
    float rightHandWeight = 1.0f;
    float rightHandSmooth = 10.0f;

    Progress leftHand;
    Progress rightHand;
};

} // namespace TarnwickFPSRuntime::SystemModules
