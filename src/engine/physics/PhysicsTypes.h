#pragma once

namespace engine {

/// Colliders, bodies, joints and terrain.
void RegisterPhysicsTypes();

} // namespace engine
