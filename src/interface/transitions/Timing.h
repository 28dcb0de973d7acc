#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// The elapsed share of `duration` after a frame of `frameTime`. It may pass 1. No duration is over in one step.
inline float Advance(float fraction, float frameTime, float duration) {
    return duration > 0.0f ? fraction + frameTime / duration : 1.0f;
}

} // namespace TarnwickFPSRuntime::UIModules
