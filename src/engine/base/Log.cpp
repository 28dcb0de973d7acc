/*
 * Sends a message to stderr in colour while echo is on, then to the listeners of `OnMessage` on
 * the same thread. Exceptions take the same path, with the source's name in front. The echo switch
 * is atomic because any thread may write.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> echoing = true;

spdlog::logger& Terminal() {
    static spdlog::logger logger = [] {
        spdlog::logger made("gravelhorn", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum TerminalLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

void Log::Write(LogLevel level, const std::string& message) {
    if (echoing) {
        Terminal().log(TerminalLevel(level), spdlog::string_view_t(message));
    }

    // A listener that logs, or throws, must not start a loop or fail the writer.
    thread_local bool telling = false;
    // A message written by a listener finds the flag set, so it is not raised again, though it can
    // still be echoed. The flag is kept per thread.
    if (std::exchange(telling, true)) {
        return;
    }
    try {
        OnMessage.Raise(level, message);
    } catch (const std::exception& error) {
        // Goes straight to the terminal, even with echo off, instead of back through the
        // listeners.
        Terminal().log(spdlog::level::err, spdlog::string_view_t(error.what()));
    }
    telling = false;
}

void Log::SetEcho(bool echo) {
    echoing = echo;
}

void Log::Exception(const std::exception& error, const Object& source) {
    Write(LogLevel::Exception, fmt::format("{}: {}", source.DebugName(), error.what()));
}

} // namespace engine
