/*
 * Registers the three object-model types itself, then calls one registration function for each
 * subsystem, from physics to animation. Each subsystem keeps its own list of classes, so this
 * function changes only when a whole group or one of those three types does.
 */
#include "engine/EngineTypes.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/Sound.h"
#include "engine/effects/EffectTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/modelling/ModellingTypes.h"
#include "engine/navigation/Navigation.h"
#include "engine/objects/LayerNames.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/rendering/RenderingTypes.h"
#include "engine/services/AdViews.h"
#include "engine/ui/Ui.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterTypes<SceneObject, Transform, LayerNames>();
    RegisterPhysicsTypes();
    RegisterModellingTypes();
    RegisterEffectTypes();
    RegisterSoundTypes();
    RegisterInputTypes();
    RegisterAdTypes();
    RegisterUiTypes();
    RegisterNavigationTypes();
    RegisterRenderingTypes();
    RegisterAnimationTypes();
}

} // namespace engine
