#pragma once

#include "core/console/ConsoleCommandAttribute.h"
#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

class ConsoleShell;

/// One word of a line. Reading it as a number that it is not gives 0 and sets the shell's error.
struct Argument {
    std::string stringValue;
    engine::Ref<ConsoleShell> shell;

    int AsInt() const;
    float AsFloat() const;
};
/// The words after the command's name.
using Arguments = std::span<const Argument>;

/// Knows the commands and the variables, and runs lines. Names of both ignore case, and are kept in upper case.
class ConsoleShell final : public engine::Object {
public:
    /// How many commands may run inside one another.
    static constexpr int MaxNesting = 16;
    /// The most bytes that a line may come to with its variables filled in.
    static constexpr std::size_t MaxLineLength = 4096;

    struct Command {
        ConsoleCommandAttribute about; ///< Its `Name` is the one that it runs under.
        const engine::MethodInfo* handler = nullptr;
    };

    struct Variable {
        std::string name;
        std::string value;
    };

    /// Adds every method that has a `ConsoleCommandAttribute`. A name that is taken keeps its command, with an error.
    void RegisterCommands();
    /// In order of registration.
    const std::vector<Command>& Commands() const { return commands; }
    const Command* FindCommand(std::string_view name) const;

    /// Splits a line at its blanks, replaces each word "$name" by that variable's value, and runs the command that the
    /// first word names. Whatever goes wrong, an exception included, ends up in `Error`.
    void Run(std::string_view line);
    /// Of the last run or registration; empty if all went well.
    const std::string& Error() const { return error; }
    void SetError(std::string text) { error = std::move(text); }

    void SetVariable(std::string_view name, std::string value);
    /// In order of first setting.
    const std::vector<Variable>& Variables() const { return variables; }

private:
    void Register(const engine::MethodInfo& method, ConsoleCommandAttribute about);
    std::string_view Substitute(std::string_view word) const;
    std::vector<Argument> Parse(std::string_view line);
    void Execute(std::string_view name, Arguments arguments);

    std::vector<Command> commands;
    std::vector<Variable> variables;
    std::string error;
    int nesting = 0;
};

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
