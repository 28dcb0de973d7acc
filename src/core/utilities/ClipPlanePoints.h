#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// The corners of a camera's near plane, in the world.
struct ClipPlanePoints {
    engine::Vec3 UpperLeft;
    engine::Vec3 UpperRight;
    engine::Vec3 LowerLeft;
    engine::Vec3 LowerRight;
};

} // namespace TarnwickFPSRuntime::CoreModules
