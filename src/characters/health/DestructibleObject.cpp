/*
 * Finds the rigid bodies once, at creation, and switches them all between held and loose; bodies
 * added later are not in the list.
 */
#include "characters/health/DestructibleObject.h"

#include "engine/physics/RigidBody.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void DestructibleObject::Describe(TypeBuilder<DestructibleObject>& type) {
    type.Base<ObjectHealth>().With(
        ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Interactive/Destructible Object"));
}

void DestructibleObject::OnCreate() {
    ObjectHealth::OnCreate();
    components = GetComponentsInChildren<RigidBody>();
    HoldPieces(true);
}

void DestructibleObject::HoldPieces(bool hold) {
    for (const Ref<RigidBody>& piece : components) {
        // A piece may have been destroyed since the list was made, so each reference is tested
        // first.
        if (piece) {
            piece->SetKinematic(hold);
        }
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
