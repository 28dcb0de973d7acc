/*
 * Registers the concrete interaction components with the engine in a single call. The abstract
 * `InteractiveObject` and `LootObject` are not in the list; derived types name them as `Base` in
 * their own `Describe`.
 */
#include "characters/interaction/InteractionTypes.h"

#include "characters/interaction/AidKit.h"
#include "characters/interaction/GrabJoint.h"
#include "characters/interaction/InteractiveObjectViewer.h"
#include "characters/interaction/InteractiveTimeline.h"
#include "characters/interaction/SceneEventHelpers.h"

namespace TarnwickFPSRuntime::SystemModules {

void RegisterInteractionTypes() {
    engine::RegisterTypes<InteractiveObjectViewer, InteractiveTimeline, AidKit, GrabJoint, TriggerEventReceiver,
                          EventCallbackReceiver, ToggleInputEvent, CursorHandler>();
}

} // namespace TarnwickFPSRuntime::SystemModules
