#pragma once

#include "engine/Engine.h"

#include <array>

namespace TarnwickFPSRuntime::CoreModules {

/// Which layers collide, as the physics settings stood when this was first asked in the run.
class PhysicsCollisionMatrix {
public:
    /// The layers that `layer` collides with. Throws `std::out_of_range` outside 0..31.
    static engine::LayerMask LoadMaskForLayer(int layer);

    PhysicsCollisionMatrix();

private:
    std::array<engine::LayerMask, engine::Layers::Count> masksByLayer;
};

} // namespace TarnwickFPSRuntime::CoreModules
