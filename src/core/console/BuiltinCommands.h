#pragma once

#include "core/console/ConsoleShell.h"

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

/// The commands that every console has. docs/console.md lists them.
class BuiltinCommands {
public:
    static void Describe(engine::TypeBuilder<BuiltinCommands>& type);

private:
    static void CommandClear(Arguments args);
    static void CommandHistory(Arguments args);
    static void CommandHelp(Arguments args);
    static void CommandTime(Arguments args);
    static void CommandTimeScale(Arguments args);
    static void CommandStats(Arguments args);
    static void CommandFrameRate(Arguments args);
    static void CommandPrint(Arguments args);
    static void CommandSpawn(Arguments args);
    static void CommandSet(Arguments args);
    static void CommandNoop(Arguments args);
    static void CommandQuit(Arguments args);

    /// The arguments from `start` on, with one blank between them.
    static std::string JoinArguments(Arguments args, std::size_t start = 0);
};

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
