#pragma once

#include "engine/events/Event.h"

#include <functional>
#include <initializer_list>
#include <string_view>

// The two analytics services. Both are offline stand-ins: an event becomes a line of the log and goes nowhere else.

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

/// Follows players through named stages of the game.
class ProgressionAnalytics {
public:
    static void Initialize();
    static bool IsInitialized();
    /// Logs "Analytics: progression start LevelNo7". Events from before `Initialize` wait for it.
    static void Send(ProgressionStatus status, std::string_view stage);
};

/// Takes named events with parameters.
class EventAnalytics {
public:
    struct Parameter {
        std::string_view name;
        int value = 0;
    };

    // The names that the service predefines.
    static constexpr std::string_view LevelStartEvent = "level_start";
    static constexpr std::string_view LevelUpEvent = "level_up";
    static constexpr std::string_view LevelEndEvent = "level_end";
    static constexpr std::string_view LevelParameter = "level";

    /// The status of a service that has all it needs.
    static constexpr int Available = 0;
    /// What `CheckDependencies` will answer; for tests to set.
    static inline RunLong<int> ScriptedStatus{Available};

    /// Answers with the service's status in a later frame, on the main thread, provided that `owner` still lives.
    static void CheckDependencies(Ref<const Object> owner, std::function<void(int status)> onChecked);
    /// Logs "Analytics: level_up success=1 level=7".
    static void Send(std::string_view name, std::initializer_list<Parameter> parameters = {});
};

} // namespace engine
