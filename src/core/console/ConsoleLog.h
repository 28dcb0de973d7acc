#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

/// The console's newest lines. Any thread may use it.
class ConsoleLog {
public:
    enum class LogType { Error, Assert, Warning, Message, Exception, Input, ShellMessage };

    struct LogItem {
        LogType type = LogType::Error;
        std::string message;
        std::string stackTrace;
    };

    /// The entries at one moment, oldest first, for a reader to keep.
    struct Snapshot {
        std::vector<LogItem> Logs;
        std::uint64_t revision = 0;
    };

    static constexpr int DefaultMaxItems = 512;

    explicit ConsoleLog(int maxItems = DefaultMaxItems) : maxItems(maxItems) {}

    /// Adds an entry; over the bound, it drops the oldest one.
    void HandleLog(std::string message, std::string stackTrace, LogType type);
    void HandleLog(std::string message, LogType type) { HandleLog(std::move(message), {}, type); }
    void Clear();
    /// Copies the entries, unless `snapshot` has them already.
    void Refresh(Snapshot& snapshot) const;

    int GetMaxItems() const;
    /// Lowering it drops nothing.
    void SetMaxItems(int value);

private:
    mutable std::mutex mutex;
    std::deque<LogItem> logs;
    std::uint64_t revision = 0;
    int maxItems;
};

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
