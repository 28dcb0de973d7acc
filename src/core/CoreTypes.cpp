#include "core/CoreTypes.h"

#include "core/input/InputReceiver.h"
#include "engine/EngineTypes.h"
#include "engine/frame/World.h"

namespace TarnwickFPSRuntime::CoreModules {

void RegisterCoreTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterTypes<InputConfig>();
    engine::World::AddStartUpHook(&InputReceiver::Initialize);
}

} // namespace TarnwickFPSRuntime::CoreModules
