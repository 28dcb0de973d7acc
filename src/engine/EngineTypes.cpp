#include "engine/EngineTypes.h"

#include "engine/Engine.h"
#include "engine/objects/LayerNames.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterTypes<SceneObject, Transform, LayerNames>();
}

} // namespace engine
