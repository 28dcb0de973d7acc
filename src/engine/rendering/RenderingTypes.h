#pragma once

namespace engine {

/// Cameras, lights, materials, renderers and post-processing. Also has every world draw its frames.
void RegisterRenderingTypes();

} // namespace engine
