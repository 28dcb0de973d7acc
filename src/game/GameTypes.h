#pragma once

namespace Gravelhorn::Scripts {

/// Makes this layer's classes, and those of the layers below it, known by name. Call it before making a world.
void RegisterGameTypes();

} // namespace Gravelhorn::Scripts
