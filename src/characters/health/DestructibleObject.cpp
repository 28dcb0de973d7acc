#include "characters/health/DestructibleObject.h"

#include "engine/physics/RigidBody.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void DestructibleObject::OnCreate() {
    ObjectHealth::OnCreate();
    components = GetComponentsInChildren<RigidBody>();
    HoldPieces(true);
}

void DestructibleObject::HoldPieces(bool hold) {
    for (const Ref<RigidBody>& piece : components) {
        if (piece) {
            piece->SetKinematic(hold);
        }
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
