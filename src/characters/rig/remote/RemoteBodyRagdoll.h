#pragma once

#include "characters/rig/DynamicRagdoll.h"

namespace TarnwickFPSRuntime::SystemModules {

/// The ragdoll of the player's third-person body. Once it has got up, the body goes back to its place under its parent.
class RemoteBodyRagdoll : public DynamicRagdoll {
public:
    static void Describe(engine::TypeBuilder<RemoteBodyRagdoll>& type);

    /// It gets up facing as it did before.
    engine::Vec3 CalculateBodyDirection() const override { return GetTransform().Forward(); }

protected:
    void OnCreate() override;
    void CopyAnimator(engine::Ref<engine::Animator>& result) override { result = GetComponent<engine::Animator>(); }
    void CopyRagdollTransform(engine::Ref<engine::Transform>& result) override;
    /// Gives the root the local pose that it was created with, unless the body is limp.
    virtual void ResetTransform();

private:
    engine::Ref<engine::Transform> ragdollBody; ///< The ragdoll's root; this object by default.

    engine::Vec3 localPosition;
    engine::Quat localRotation;
};

} // namespace TarnwickFPSRuntime::SystemModules
