#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// A picture that fades in and out. The interface's `Transition` is one.
class IFade {
public:
    virtual ~IFade() = default;

    /// Starts a fade, in place of one that is running.
    virtual void FadeIn() = 0;
    virtual void FadeOut() = 0;
    /// One whole fade-in, for the caller to run inside a routine of its own.
    virtual engine::Routine WaitForFadeIn() = 0;
};

} // namespace TarnwickFPSRuntime::CoreModules
