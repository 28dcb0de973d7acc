#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

namespace TarnwickFPSRuntime::CoreModules::AnimatorExtensions {

/// The length in seconds of the controller's first clip of that name; 0 without an animator, a controller or such a
/// clip.
float GetAnimationClipLength(engine::Ref<engine::Animator> animator, std::string_view name);

} // namespace TarnwickFPSRuntime::CoreModules::AnimatorExtensions
