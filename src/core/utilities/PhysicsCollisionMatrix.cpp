/*
 * Copies the collision mask of each layer when the service is constructed and answers from that
 * copy.
 */
#include "core/utilities/PhysicsCollisionMatrix.h"

#include "engine/physics/Physics.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

PhysicsCollisionMatrix::PhysicsCollisionMatrix() {
    for (int layer = 0; layer < Layers::Count; ++layer) {
        masksByLayer[layer] = Physics::CollisionMask(layer);
    }
}

LayerMask PhysicsCollisionMatrix::LoadMaskForLayer(int layer) {
    // The bounds-checked access is what throws for a bad layer.
    return Service<PhysicsCollisionMatrix>().masksByLayer.at(layer);
}

} // namespace TarnwickFPSRuntime::CoreModules
