/*
 * Drives a polled wait with three flags. `KeepWaiting` does the work at each poll, while the
 * steering methods mostly set flags that the next poll reads.
 */
#include "core/routines/TarnwickYieldInstruction.h"

namespace TarnwickFPSRuntime::CoreModules {

bool TarnwickYieldInstruction::KeepWaiting() {
    // Tested first, so a terminated wait ends without another `Update` and without `OnDone`.
    if (isStopped) {
        isPaused = false;
        isStopped = false;
        return false;
    }
    if (!isExecuting) {
        isExecuting = true;
        OnStarted();
        OnStartedCallback.Raise(*this);
    }
    // `Update` is not called during a pause, so a subclass that counts time in it stands still.
    if (isPaused || Update()) {
        return true;
    }
    OnDone();
    OnDoneCallback.Raise(*this);
    isStopped = true;
    return false;
}

void TarnwickYieldInstruction::Pause() {
    if (isExecuting && !isPaused) {
        isPaused = true;
        OnPaused();
        OnPausedCallback.Raise(*this);
    }
}

void TarnwickYieldInstruction::Resume() {
    isPaused = false;
    OnResumed();
}

void TarnwickYieldInstruction::Terminate() {
    if (Stop()) {
        OnTerminated();
        OnTerminatedCallback.Raise(*this);
    }
}

void TarnwickYieldInstruction::Reset() {
    // Terminating first lets the subscribers hear of it before they are dropped.
    Terminate();
    OnStartedCallback.Clear();
    OnPausedCallback.Clear();
    OnTerminatedCallback.Clear();
    OnDoneCallback.Clear();
}

bool TarnwickYieldInstruction::Stop() {
    if (!isExecuting) {
        return false;
    }
    isPaused = false;
    isStopped = true;
    return true;
}

} // namespace TarnwickFPSRuntime::CoreModules
