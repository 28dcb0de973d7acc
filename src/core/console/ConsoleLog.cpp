/*
 * Keeps a bounded queue of log entries behind one mutex. Each change raises the revision, by which
 * Refresh tells whether a reader's copy is out of date.
 */
#include "core/console/ConsoleLog.h"

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

void ConsoleLog::HandleLog(std::string message, std::string stackTrace, LogType type) {
    const std::scoped_lock lock(mutex);
    logs.push_back({type, std::move(message), std::move(stackTrace)});
    if (std::ssize(logs) > maxItems) {
        logs.pop_front();
    }
    ++revision;
}

void ConsoleLog::Clear() {
    const std::scoped_lock lock(mutex);
    logs.clear();
    ++revision;
}

void ConsoleLog::Refresh(Snapshot& snapshot) const {
    const std::scoped_lock lock(mutex);
    // A new snapshot and an unused log are both empty at revision 0, so there is nothing to copy.
    if (snapshot.revision != revision) {
        snapshot.Logs.assign(logs.begin(), logs.end());
        snapshot.revision = revision;
    }
}

int ConsoleLog::GetMaxItems() const {
    const std::scoped_lock lock(mutex);
    return maxItems;
}

void ConsoleLog::SetMaxItems(int value) {
    const std::scoped_lock lock(mutex);
    maxItems = value;
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
