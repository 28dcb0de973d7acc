/*
 * Remembers the local pose of the ragdoll's root on creation, and a callback puts the root back
 * there after a blend if the body is animated again.
 */
#include "characters/rig/remote/RemoteBodyRagdoll.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RemoteBodyRagdoll::Describe(TypeBuilder<RemoteBodyRagdoll>& type) {
    type.Base<DynamicRagdoll>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Remote Body/Remote Body Ragdoll"))
        .Field("ragdollBody", &RemoteBodyRagdoll::ragdollBody);
}

void RemoteBodyRagdoll::OnCreate() {
    DynamicRagdoll::OnCreate();
    // Kept relative to the parent, so the body returns to its place under it even if the parent
    // has moved meanwhile.
    localPosition = ragdollBody->LocalPosition();
    localRotation = ragdollBody->LocalRotation();
    OnBlendCompleteCallback.Add(this, &RemoteBodyRagdoll::ResetTransform);
}

void RemoteBodyRagdoll::CopyRagdollTransform(Ref<Transform>& result) {
    if (!ragdollBody) {
        // The default is stored as well as returned, so that the other methods work on the same
        // root.
        ragdollBody = GetTransform();
    }
    result = ragdollBody;
}

void RemoteBodyRagdoll::ResetTransform() {
    if (StateIs(RagdollState::Animated)) {
        ragdollBody->SetLocalPosition(localPosition);
        ragdollBody->SetLocalRotation(localRotation);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
