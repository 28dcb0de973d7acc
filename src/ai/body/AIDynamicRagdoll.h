#pragma once

#include "characters/rig/DynamicRagdoll.h"

namespace TarnwickFPSRuntime::AIModules {

/// The ragdoll of a character whose animator is on the same object.
class AIDynamicRagdoll final : public SystemModules::DynamicRagdoll {
public:
    static void Describe(engine::TypeBuilder<AIDynamicRagdoll>& type) {
        type.Base<DynamicRagdoll>().Requires<engine::Animator>();
    }

private:
    void CopyAnimator(engine::Ref<engine::Animator>& result) override { result = GetComponent<engine::Animator>(); }
};

} // namespace TarnwickFPSRuntime::AIModules
