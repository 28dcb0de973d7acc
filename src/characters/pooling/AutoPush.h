#pragma once

#include "characters/pooling/PoolObject.h"
#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Returns the `PoolObject` on its object a fixed time after each activation, unless it is disabled before then. One
/// that is deactivated together with what it hangs from, such as a decal on a zombie that goes back to its own pool,
/// returns at once: left there, it would come back to life with that object, and play its effect again.
class AutoPush final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AutoPush>& type);

private:
    void OnCreate() override { poolObject = GetComponent<PoolObject>(); }
    void OnEnable() override { timerCoroutine.Start(&AutoPush::PushLater, /*force*/ true); }
    void OnDisable() override;
    engine::Routine PushLater();

    float delay = 0.0f; ///< Scaled seconds.

    engine::Ref<PoolObject> poolObject;
    CoreModules::CoroutineObject<> timerCoroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
