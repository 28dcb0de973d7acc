#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Who dealt a hit, and where: `{sender}` or `{sender, point, normal}`.
struct DamageInfo {
    engine::Ref<engine::Transform> sender; ///< May be none.
    engine::Vec3 point;                    ///< In the world.
    engine::Vec3 normal;                   ///< Of the surface that was hit.

    std::string ToString() const;
};

} // namespace TarnwickFPSRuntime::SystemModules
