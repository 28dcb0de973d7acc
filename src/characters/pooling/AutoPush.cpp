/*
 * Pushes a pool object when its timer runs out, or early when an ancestor's deactivation takes it
 * along.
 */
#include "characters/pooling/AutoPush.h"

#include "engine/frame/Application.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void AutoPush::Describe(TypeBuilder<AutoPush>& type) {
    type.Field("delay", &AutoPush::delay);
}

void AutoPush::OnDisable() {
    timerCoroutine.Stop();
    const Ref<Transform> parent = GetTransform().Parent();
    // An own flag that is still on under an inactive parent shows that this object was not itself
    // switched off.
    const bool byParent = parent && !parent->GetObject().IsActiveInHierarchy() && GetObject().IsActiveSelf();
    if (byParent && IsEnabled() && poolObject && !Application::IsQuitting()) {
        poolObject->Push();
    }
}

Routine AutoPush::PushLater() {
    co_yield WaitSeconds{delay};
    poolObject->Push();
}

} // namespace TarnwickFPSRuntime::SystemModules
