#include "characters/interaction/LootObject.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void LootObject::Describe(TypeBuilder<LootObject>& type) {
    type.Base<InteractiveObject>()
        .Field("disposeMode", &LootObject::disposeMode)
        .Field("poolObject", &LootObject::poolObject);
}

bool LootObject::Execute(Activator other) {
    // A second touch or press can come in the frame in which it was taken.
    if (awaitsDestruction || !GetObject().IsActiveInHierarchy() || !OnLoot(other)) {
        return false;
    }
    Dispose();
    return true;
}

void LootObject::Dispose() {
    switch (disposeMode) {
    case DisposeMode::Hide: GetObject().SetActive(false); break;
    case DisposeMode::Destroy:
        awaitsDestruction = true;
        Destroy(GetObject());
        break;
    case DisposeMode::PushInPool:
        if (poolObject) {
            poolObject->Push();
        } else {
            // Taken but left in place, it would give its loot again at the next touch.
            Log::Error("{}: a pickup that goes back to its pool needs a poolObject; it is hidden instead", DebugName());
            GetObject().SetActive(false);
        }
        break;
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
