/*
 * Searches the target's class and then each of its bases for events with the stored name, and adds
 * the same handler to every match of up to three arguments.
 */
#include "core/values/CallbackEvent.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

namespace {

constexpr int MaxArity = 3;

} // namespace

void CallbackEventBase::Describe(TypeBuilder<CallbackEventBase>& type) {
    type.Field("target", &CallbackEventBase::target).Field("eventName", &CallbackEventBase::eventName);
}

void CallbackEventBase::Subscribe(Reach reach, Ref<const Object> holder, std::function<void()> adapter) const {
    if (!target) {
        return;
    }
    // The adapter refers to arguments stored inside this wiring, so the handler carries the
    // wiring's lifetime and must check it first; otherwise a raise after its destruction would
    // read dead fields.
    const auto handler = [wiring = GetLifetime(), adapter = std::move(adapter)] {
        if (wiring.IsAlive()) {
            adapter();
        }
    };
    for (const TypeInfo* type = &target->Type(); type != nullptr; type = type->base) {
        for (const EventInfo& event : type->events) {
            const bool reachable = reach == Reach::AllEvents || event.visibility == Visibility::Public;
            if (reachable && event.name == eventName && event.arity <= MaxArity) {
                event.of(*target).AddIgnoringArguments(holder, handler);
            }
        }
    }
}

} // namespace TarnwickFPSRuntime::CoreModules
