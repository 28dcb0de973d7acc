#pragma once

namespace engine {

/// Makes action assets and the device filter known to data.
void RegisterInputTypes();

} // namespace engine
