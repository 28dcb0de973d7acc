/*
 * Keeps a list of method calls with their due times and makes those that are due when `RunDue` is
 * called. A cleared target marks an entry as finished, and only `RunDue` erases such entries,
 * after its last call.
 */
#include "engine/routines/DelayedCalls.h"

#include "engine/Engine.h"
#include "engine/frame/Clock.h"

#include <algorithm>

namespace engine {

void DelayedCalls::Add(Component& target, const MethodInfo& method, float seconds) {
    calls.push_back({&target, &method, Clock::Deadline(Time::PreciseNow(), seconds)});
}

void DelayedCalls::Cancel(const Component& target, std::optional<std::string_view> method) {
    for (Call& call : calls) {
        if (call.target == &target && (!method || call.method->name == *method)) {
            // Not erased here, because a method that `RunDue` is calling may cancel, and its count
            // of entries must stay true.
            call.target = nullptr;
        }
    }
}

bool DelayedCalls::IsPending(const Component& target, std::string_view method) const {
    return std::ranges::any_of(calls,
                               [&](auto& call) { return call.target == &target && call.method->name == method; });
}

DelayedCalls::Call* DelayedCalls::EarliestDue(std::size_t count) {
    const double now = Time::PreciseNow();
    Call* earliest = nullptr;
    for (Call& call : std::span(calls).first(count)) {
        if (call.time <= now && call.target && (earliest == nullptr || call.time < earliest->time)) {
            earliest = &call;
        }
    }
    return earliest;
}

void DelayedCalls::RunDue() {
    const std::size_t count = calls.size();
    while (Call* call = EarliestDue(count)) {
        // Cleared before the call, so that it is not found again. The method may add calls and
        // move the list, so `call` is not used afterwards.
        Component& target = *std::exchange(call->target, nullptr);
        Guarded(target, [&target, method = call->method] { method->invoke(&target, {}); });
    }
    std::erase_if(calls, [](const Call& call) { return !call.target; });
}

} // namespace engine
