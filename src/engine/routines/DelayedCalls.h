#pragma once

#include "engine/objects/Component.h"

#include <optional>

namespace engine {

/// The calls that components have asked for with `CallLater`.
class DelayedCalls {
public:
    void Add(Component& target, const MethodInfo& method, float seconds);
    /// Without a method, all of the component's calls.
    void Cancel(const Component& target, std::optional<std::string_view> method);
    bool IsPending(const Component& target, std::string_view method) const;
    /// Makes the calls that are due, earliest first. Those that they ask for wait for the next frame.
    void RunDue();

private:
    struct Call {
        Ref<Component> target; ///< Cleared when the call is made or cancelled.
        const MethodInfo* method = nullptr;
        double time = 0.0;
    };

    Call* EarliestDue(std::size_t count);

    std::vector<Call> calls;
};

} // namespace engine
