/*
 * Registers the three concrete transitions and their two handlers with the engine in a single
 * call; the abstract Transition is not in the list.
 */
#include "interface/transitions/TransitionTypes.h"

#include "interface/transitions/TransitionHandlers.h"
#include "interface/transitions/Transitions.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterTransitionTypes() {
    using namespace UIElements::Animation;
    engine::RegisterTypes<SingleTransition, GroupTransition, CollectionTransition, UIShaderTransitionHandler,
                          ProceduralTransitionHandler>();
}

} // namespace TarnwickFPSRuntime::UIModules
