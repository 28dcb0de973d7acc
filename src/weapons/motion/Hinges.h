#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Puts a new object between `parent` and all its children, so that one more motion can be stacked on theirs.
engine::Ref<engine::Transform> InstantiateHinge(std::string name, engine::Transform& parent);

// Each covers `speed` times the frame time of the way that is left, in the hinge's local space.
void EasePosition(engine::Transform& hinge, engine::Vec3 position, float speed);
void EaseRotation(engine::Transform& hinge, engine::Vec3 eulerAngles, float speed);

} // namespace TarnwickFPSRuntime::WeaponModules
