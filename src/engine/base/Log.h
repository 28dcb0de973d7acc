#pragma once

#include "engine/events/Event.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The game's log. Any thread may write to it. Formats are fmt's, and ignore the locale.
class Log {
public:
    /// Raised for every message, on the thread that wrote it, except one that a listener writes while it is told.
    static inline StaticEvent<LogLevel, const std::string&> OnMessage;

    static void Write(LogLevel level, const std::string& message);
    /// Whether messages also go to the terminal. On by default.
    static void SetEcho(bool echo);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Logs an exception together with the name of the object whose code threw it.
    static void Exception(const std::exception& error, const Object& source);
};

/// Calls game code on behalf of the engine: an exception is logged against `source`, and the frame goes on.
template <class Call>
void Guarded(const Object& source, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, source);
    }
}

} // namespace engine
