/*
 * Passes a component's requests on to the engine's services, with itself as the key: switching,
 * routines and delayed calls. The object and type start out null, and only `DebugName` and
 * `SetEnabled` check for a missing object.
 */
#include "engine/objects/Component.h"

#include "engine/Engine.h"
#include "engine/objects/Lifecycle.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled).Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return object->Name();
}

std::string Component::DebugName() const {
    return object != nullptr ? fmt::format("{} ({})", object->Path(), ownType->name) : Object::DebugName();
}

void Component::SetEnabled(bool value) {
    // `Sync` is given only the component, so the flag must be set first. Without an object the
    // value is merely kept.
    enabled = value;
    if (object != nullptr) {
        Service<Lifecycle>().Sync(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's state counts, so a disabled component can still start one.
    if (!object->IsActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on an inactive object", DebugName());
        return {};
    }
    return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Service<RoutineScheduler>().StopAll(*object, this);
}

void Component::CallLater(std::string_view method, float seconds) {
    // Looked up at once, so a wrong name is logged here and not after the delay.
    if (const MethodInfo* found = ownType->FindMethod(method, 0)) {
        Service<DelayedCalls>().Add(*this, *found, seconds);
    } else {
        Log::Error("{}: there is no described method '{}' without parameters to call later", DebugName(), method);
    }
}

void Component::CancelCalls(std::string_view method) {
    Service<DelayedCalls>().Cancel(*this, method);
}

void Component::CancelAllCalls() {
    // No name stands for every method.
    Service<DelayedCalls>().Cancel(*this, std::nullopt);
}

bool Component::IsCallPending(std::string_view method) const {
    return Service<DelayedCalls>().IsPending(*this, method);
}

} // namespace engine
