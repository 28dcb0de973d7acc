/*
 * Registers the pool manager, the pool object and their two helper components with the engine;
 * `PoolContainer` is not among them.
 */
#include "characters/pooling/PoolingTypes.h"

#include "characters/pooling/AutoPush.h"
#include "characters/pooling/PoolManager.h"
#include "characters/pooling/ShellTrailDisposer.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RegisterPoolingTypes() {
    RegisterTypes<PoolManager, PoolObject, AutoPush, ShellTrailDisposer>();
}

} // namespace TarnwickFPSRuntime::SystemModules
