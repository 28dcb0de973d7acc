#include "core/CoreTypes.h"

#include "engine/EngineTypes.h"

namespace TarnwickFPSRuntime::CoreModules {

void RegisterCoreTypes() {
    engine::RegisterEngineTypes();
}

} // namespace TarnwickFPSRuntime::CoreModules
