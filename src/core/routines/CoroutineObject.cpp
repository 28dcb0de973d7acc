/*
 * Runs a routine for an owner inside `Process`, which clears the state once the work returns. Each
 * run gets a number, so a run that has been replaced cannot clear the state of its successor.
 */
#include "core/routines/CoroutineObject.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

bool CoroutineObjectBase::Stop() {
    if (!processing) {
        return false;
    }
    // The state is cleared before the routine is stopped, so whatever runs during the stop already
    // sees `IsProcessing` as false.
    const RoutineHandle running = coroutine;
    Forget();
    running.Stop();
    return true;
}

bool CoroutineObjectBase::CanStart(bool force) const {
    return (force || !processing) && owner->GetObject().IsActiveInHierarchy();
}

void CoroutineObjectBase::Run(Routine work) {
    const Ref<CoroutineObjectBase> self = this;
    const std::uint64_t run = ++runCount;
    processing = true;
    const RoutineHandle started = owner->StartRoutine(Process(self, run, std::move(work)));

    // The first step has run by now, and may have ended, stopped or replaced its own routine.
    if (!self || !IsCurrent(run)) {
        started.Stop();
    } else if (started.IsRunning()) {
        SetCoroutine(started);
    } else {
        // Reached when the routine halted in its first step without `Process` clearing the state,
        // as after a throw.
        Forget();
    }
}

Routine CoroutineObjectBase::Process(Ref<CoroutineObjectBase> wrapper, std::uint64_t run, Routine work) {
    co_yield std::move(work);
    if (wrapper && wrapper->IsCurrent(run)) {
        wrapper->Forget();
    }
}

void CoroutineObjectBase::Forget() {
    processing = false;
    SetCoroutine({});
}

} // namespace TarnwickFPSRuntime::CoreModules
