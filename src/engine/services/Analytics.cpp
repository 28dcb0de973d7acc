/*
 * Turns the events of both analytics services into lines of the log through `Record`. Progression
 * events sent before `Initialize` are queued and logged by it in their order of sending; named
 * events are logged at once.
 */
#include "engine/services/Analytics.h"

#include "engine/base/Log.h"
#include "engine/services/Replies.h"

#include <array>

namespace engine {

namespace {

RunLong<bool> progressionInitialized;
RunLong<std::vector<std::string>> unsentProgression;

void Record(std::string_view event) {
    Log::Info("Analytics: {}", event);
}

} // namespace

void ProgressionAnalytics::Initialize() {
    progressionInitialized = true;
    // The queue is emptied as it is taken, so a second `Initialize` logs nothing twice.
    for (const std::string& event : std::exchange(*unsentProgression, {})) {
        Record(event);
    }
}

bool ProgressionAnalytics::IsInitialized() {
    return progressionInitialized;
}

void ProgressionAnalytics::Send(ProgressionStatus status, std::string_view stage) {
    // In the order of `ProgressionStatus`, which is the index: `Fail` is 2 and gives "fail".
    constexpr std::array StatusNames{"start", "complete", "fail"};
    std::string event = fmt::format("progression {} {}", StatusNames.at(static_cast<std::size_t>(status)), stage);
    if (IsInitialized()) {
        Record(event);
    } else {
        unsentProgression->push_back(std::move(event));
    }
}

void EventAnalytics::CheckDependencies(Ref<const Object> owner, std::function<void(int status)> onChecked) {
    // `ScriptedStatus` is read when the reply is delivered, so a value set after this call still
    // counts.
    Service<Replies>().Post(owner, [onChecked = std::move(onChecked)] { onChecked(ScriptedStatus); });
}

void EventAnalytics::Send(std::string_view name, std::initializer_list<Parameter> parameters) {
    std::string event(name);
    for (const Parameter& parameter : parameters) {
        event += fmt::format(" {}={}", parameter.name, parameter.value);
    }
    Record(event);
}

} // namespace engine
