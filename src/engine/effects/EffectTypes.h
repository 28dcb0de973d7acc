#pragma once

namespace engine {

/// Makes particle systems, lines and trails known by name.
void RegisterEffectTypes();

} // namespace engine
