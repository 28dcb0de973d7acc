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
    case DisposeMode::PushInPool: poolObject->Push(); break;
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
