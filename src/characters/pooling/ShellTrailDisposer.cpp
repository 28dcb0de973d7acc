/*
 * Clears a trail through the pool object's event before the push, while the object is still
 * active; without a trail, it subscribes to nothing.
 */
#include "characters/pooling/ShellTrailDisposer.h"

#include "characters/pooling/PoolObject.h"
#include "engine/effects/Ribbon.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void ShellTrailDisposer::OnCreate() {
    trail = GetComponent<TrailRenderer>();
    if (trail) {
        GetComponentInParent<PoolObject>()->OnBeforePushCallback.Add(this, &ShellTrailDisposer::ClearTrail);
    }
}

void ShellTrailDisposer::ClearTrail() {
    if (trail) {
        trail->Clear();
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
