#include "engine/EngineTypes.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/input/InputTypes.h"
#include "engine/modelling/ModellingTypes.h"
#include "engine/objects/LayerNames.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterTypes<SceneObject, Transform, LayerNames>();
    RegisterModellingTypes();
    RegisterSoundTypes();
    RegisterInputTypes();
}

} // namespace engine
