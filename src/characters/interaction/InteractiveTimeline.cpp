/*
 * Plays a timeline on each use, or only on the first until `ResetExecution` is called.
 */
#include "characters/interaction/InteractiveTimeline.h"

#include "engine/animation/TimelineDirector.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void InteractiveTimeline::Describe(TypeBuilder<InteractiveTimeline>& type) {
    type.Base<InteractiveObject>()
        .Field("playableDirector", &InteractiveTimeline::playableDirector)
        .Field("executeOnce", &InteractiveTimeline::executeOnce)
        .Method("ResetExecution", &InteractiveTimeline::ResetExecution);
}

bool InteractiveTimeline::Execute(Activator /*other*/) {
    // The first single use finds false, sets true and goes on; the second finds true and is
    // refused. Without `executeOnce` the flag is not touched.
    if (executeOnce && std::exchange(isExecuted, true)) {
        return false;
    }
    playableDirector->Play();
    return true;
}

} // namespace TarnwickFPSRuntime::SystemModules
