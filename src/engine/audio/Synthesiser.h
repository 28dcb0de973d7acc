#pragma once

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// The recipe's sound as mono samples at `SoundRecipe::SampleRate`, the same every time.
std::vector<float> Synthesise(const SoundRecipe& recipe);

} // namespace engine
