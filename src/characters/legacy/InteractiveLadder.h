#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

/// Marks an object with a collider as a ladder. Its forward points at the climber.
class InteractiveLadder final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InteractiveLadder>& type) {
        type.Field("centerOffset", &InteractiveLadder::centerOffset)
            .Field("rotationOffset", &InteractiveLadder::rotationOffset);
    }

    engine::Vec3 centerOffset;   ///< Moves the point that a climb heads for, in the world.
    engine::Vec3 rotationOffset; ///< Euler degrees that turn the facing from which a climb's yaw range is measured.
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
