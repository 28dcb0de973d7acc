#pragma once

namespace engine {

/// Makes meshes, palettes and pictures loadable.
void RegisterModellingTypes();

} // namespace engine
