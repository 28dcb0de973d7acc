/*
 * Collects command handlers from the registered types and runs text lines against them. Run has
 * Parse split the line and fill in variables, then Execute finds the command, checks the argument
 * count and invokes the handler. Failures at each stage are left as text in the shared error,
 * which the next Run clears. A handler may call Run again, so nesting counts the depth.
 */
#include "core/console/ConsoleShell.h"

#include "core/console/Words.h"

#include <algorithm>

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

using namespace engine;

namespace {

// On a failed parse the handler carries on with 0, and the message stays in the shell's error
// after it returns. With several bad arguments, the last one read is reported.
template <class Number>
Number ReadNumber(const Argument& argument, std::string_view typeName) {
    const std::optional<Number> value = ParseNumber<Number>(argument.stringValue);
    if (!value) {
        argument.shell->SetError(fmt::format("Incorrect type for {}, expected <{}>", argument.stringValue, typeName));
    }
    return value.value_or(Number());
}

// The name is put in upper case before the search, so the marker matches in any case.
// "CommandHelp" becomes "COMMANDHELP", then "HELP"; only the first marker is cut out.
std::string NameFromMethod(std::string_view methodName) {
    constexpr std::string_view Marker = "COMMAND";
    std::string name = ToUpper(methodName);
    if (const std::size_t at = name.find(Marker); at != std::string::npos) {
        name.erase(at, Marker.size());
    }
    return name;
}

/// Empty if the command takes that many arguments.
std::string CountError(const ConsoleCommandAttribute& command, int count) {
    // A negative maximum means no upper bound. With bounds 1 and 3, no arguments gives "at least 1
    // argument" and four give "at most 3 arguments"; equal bounds say "exactly".
    const bool tooFew = count < command.MinArgCount;
    if (!tooFew && (command.MaxArgCount < 0 || count <= command.MaxArgCount)) {
        return "";
    }
    const int bound = tooFew ? command.MinArgCount : command.MaxArgCount;
    const char* side = tooFew ? "at least" : "at most";
    const std::string usage = command.Hint.empty() ? "" : "\n    -> Usage: " + command.Hint;
    return fmt::format("{} requires {} {} argument{}{}", command.Name,
                       command.MinArgCount == command.MaxArgCount ? "exactly" : side, bound, bound == 1 ? "" : "s",
                       usage);
}

} // namespace

int Argument::AsInt() const {
    return ReadNumber<int>(*this, "int");
}

float Argument::AsFloat() const {
    return ReadNumber<float>(*this, "float");
}

void ConsoleShell::RegisterCommands() {
    for (const TypeInfo* type : Types::All()) {
        for (const MethodInfo& method : type->methods) {
            for (const auto& attribute : method.attributes) {
                if (const auto* about = dynamic_cast<const ConsoleCommandAttribute*>(attribute.get())) {
                    Register(method, *about);
                }
            }
        }
    }
}

// Commands keep a pointer to the method, so the type's method list must stay in place as long as
// the shell uses it. A rejected method sets the error, and later successes leave that text
// standing.
void ConsoleShell::Register(const MethodInfo& method, ConsoleCommandAttribute about) {
    about.Name = about.Name.empty() ? NameFromMethod(method.name) : ToUpper(about.Name);
    if (method.parameters.size() != 1 || *method.parameters[0].argumentType != typeid(Arguments)) {
        error = fmt::format("Command {} must take Arguments, and nothing else.", about.Name);
    } else if (FindCommand(about.Name) != nullptr) {
        error = fmt::format("Command {} is already defined.", about.Name);
    } else {
        commands.push_back({std::move(about), &method});
    }
}

const ConsoleShell::Command* ConsoleShell::FindCommand(std::string_view name) const {
    const auto found = std::ranges::find(commands, ToUpper(name), [](const Command& each) { return each.about.Name; });
    return found != commands.end() ? &*found : nullptr;
}

void ConsoleShell::Run(std::string_view line) {
    error.clear();
    if (nesting == MaxNesting) {
        error = fmt::format("Commands are nested more than {} deep", MaxNesting);
        return;
    }
    ++nesting;
    try {
        // Arguments is a view of these words, which live until Execute returns. A handler that
        // needs an argument later has to copy it. A blank line gives no words and runs nothing,
        // without an error.
        if (const std::vector<Argument> words = Parse(line); !words.empty()) {
            Execute(words.front().stringValue, Arguments(words).subspan(1));
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    --nesting;
}

void ConsoleShell::SetVariable(std::string_view name, std::string value) {
    std::string key = ToUpper(name);
    if (const auto known = std::ranges::find(variables, key, &Variable::name); known != variables.end()) {
        known->value = std::move(value);
    } else {
        variables.push_back({std::move(key), std::move(value)});
    }
}

// The result points into the variable's value or into the word itself, so it has to be copied
// before either changes. An unknown "$name" stays as typed. A value with blanks remains one
// argument, because splitting comes first.
std::string_view ConsoleShell::Substitute(std::string_view word) const {
    if (!word.starts_with('$')) {
        return word;
    }
    const auto known = std::ranges::find(variables, ToUpper(word.substr(1)), &Variable::name);
    return known != variables.end() ? known->value : word;
}

std::vector<Argument> ConsoleShell::Parse(std::string_view line) {
    std::vector<Argument> words;
    std::size_t length = 0;
    for (const std::string_view word : Split(line, ' ')) {
        if (word.empty()) {
            continue;
        }
        words.push_back({std::string(Substitute(word)), this});
        length += words.back().stringValue.size();
        // Counts one blank between words: 4 and 4091 bytes make 4096 and still fit. Checking at
        // each word stops an oversized line early, and Run turns the exception into the error.
        if (length + words.size() - 1 > MaxLineLength) {
            throw std::length_error(fmt::format("The line is longer than {} characters", MaxLineLength));
        }
    }
    return words;
}

void ConsoleShell::Execute(std::string_view name, Arguments arguments) {
    const Command* command = FindCommand(name);
    if (command == nullptr) {
        error = fmt::format("Command {} could not be found", ToUpper(name));
        return;
    }
    // Assigned before the handler runs, so that an error the handler sets is still there
    // afterwards.
    error = CountError(command->about, static_cast<int>(arguments.size()));
    if (error.empty()) {
        // A static handler ignores the target. Any other throws on this one, where it would crash on null.
        command->handler->invoke(this, std::array{std::any(arguments)});
    }
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
