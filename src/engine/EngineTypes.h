#pragma once

namespace engine {

/// Makes this layer's classes known by name. Call it before making a world.
void RegisterEngineTypes();

} // namespace engine
