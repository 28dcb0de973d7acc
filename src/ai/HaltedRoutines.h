#pragma once

#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::AIModules {

/// Frees a wrapper whose routine was ended by a deactivation, so that it accepts starts again; true if it was one.
/// Not for use during the routine's own first step.
inline bool ForgetIfHalted(CoreModules::CoroutineObjectBase& wrapper) {
    return !wrapper.GetCoroutine().IsRunning() && wrapper.Stop();
}

} // namespace TarnwickFPSRuntime::AIModules
