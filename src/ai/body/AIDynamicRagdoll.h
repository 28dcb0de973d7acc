#pragma once

#include "characters/rig/DynamicRagdoll.h"
#include "engine/types/MenuAttributes.h"

namespace TarnwickFPSRuntime::AIModules {

/// The ragdoll of a character whose animator is on the same object.
class AIDynamicRagdoll final : public SystemModules::DynamicRagdoll {
public:
    static void Describe(engine::TypeBuilder<AIDynamicRagdoll>& type) {
        type.Base<DynamicRagdoll>()
            .With(engine::ComponentMenuAttribute(
                "Tarnwick FPS Engine/AI Modules/Common/Dynamic Ragdoll/AI Dynamic Ragdoll"))
            .Requires<engine::Animator>();
    }

private:
    void CopyAnimator(engine::Ref<engine::Animator>& result) override { result = GetComponent<engine::Animator>(); }
};

} // namespace TarnwickFPSRuntime::AIModules
