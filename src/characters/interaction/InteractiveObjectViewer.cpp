#include "characters/interaction/InteractiveObjectViewer.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void InteractiveObjectViewer::Describe(TypeBuilder<InteractiveObjectViewer>& type) {
    type.Field("viewPoint", &InteractiveObjectViewer::viewPoint)
        .Field("range", &InteractiveObjectViewer::range)
        .Field("cullingLayer", &InteractiveObjectViewer::cullingLayer)
        .Field("triggerInteraction", &InteractiveObjectViewer::triggerInteraction)
        .Field("isViewing", &InteractiveObjectViewer::isViewing)
        .Method("IsViewing", &InteractiveObjectViewer::IsViewing);
}

Ref<InteractiveObject> InteractiveObjectViewer::ObjectInSight() const {
    if (!isViewing || !viewPoint) {
        return nullptr;
    }
    const Hit hit =
        Physics::CastRay({viewPoint->Position(), viewPoint->Forward()}, range, cullingLayer, triggerInteraction);
    // Anything else in the way, such as a wall, hides the object: kept active, it could be used from anywhere.
    const Ref<InteractiveObject> object = hit ? hit.transform->GetComponent<InteractiveObject>() : nullptr;
    return object && object->IsActiveAndEnabled() ? object : nullptr;
}

void InteractiveObjectViewer::View(Ref<InteractiveObject> object) {
    if (const Ref<InteractiveObject> previous = std::exchange(activeObject, object); previous && previous != object) {
        previous->Diactivate();
    }
    // Every frame, since the same object may have been hidden and shown again in between.
    if (object) {
        object->Activate(GetTransform());
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
