#pragma once

#include "engine/animation/Animator.h"

namespace TarnwickFPSRuntime::SystemModules {

class IInverseKinematic {
public:
    virtual ~IInverseKinematic() = default;
    /// Whether it would bend the pose now.
    virtual bool IsActive() const = 0;
};

/// Adjusts the pose of the humanoid animator beside it, once for each layer that asks for a pass.
class InverseKinematic : public engine::Component, public engine::IkListener, public IInverseKinematic {
public:
    bool IsActive() const override { return IsEnabled() && animator; }
    engine::Ref<engine::Animator> GetAnimator() const { return animator; }

protected:
    void OnCreate() override;
    void OnIkPass(int layer) override;
    /// Called only while `IsActive`.
    virtual void OnCalculateIK(int layerIndex) = 0;

private:
    engine::Ref<engine::Animator> animator;
};

/// Sends a hand or foot to a pose in the world. `weight` holds for position and rotation alike.
void ReachFor(engine::IkGoal& goal, engine::Vec3 position, engine::Quat rotation, float weight);

/// Inherited by a component that turns a figure towards a point: how the turn is shared out, each in 0..1.
class LookAtWeights {
public:
    float GetBodyWeight() const { return bodyWeight; }
    void SetBodyWeight(float value) { bodyWeight = value; }
    float GetHeadWeight() const { return headWeight; }
    void SetHeadWeight(float value) { headWeight = value; }
    float GetEyesWeight() const { return eyesWeight; }
    void SetEyesWeight(float value) { eyesWeight = value; }
    float GetClampWeight() const { return clampWeight; }
    void SetClampWeight(float value) { clampWeight = value; }

protected:
    template <class T>
    static void DescribeWeights(engine::TypeBuilder<T>& type) {
        type.Field("weight", &LookAtWeights::weight)
            .Field("bodyWeight", &LookAtWeights::bodyWeight)
            .Field("headWeight", &LookAtWeights::headWeight)
            .Field("eyesWeight", &LookAtWeights::eyesWeight)
            .Field("clampWeight", &LookAtWeights::clampWeight);
    }

    engine::LookWeights Weights() const { return {weight, bodyWeight, headWeight, eyesWeight, clampWeight}; }

    float weight = 1.0f; ///< Of the whole look.
    float bodyWeight = 1.0f;
    float headWeight = 1.0f;
    float eyesWeight = 1.0f;
    float clampWeight = 1.0f; ///< 0 lets it look anywhere, 1 only a little aside.
};

} // namespace TarnwickFPSRuntime::SystemModules
