/*
 * Carries out the console's built-in commands and registers them with their help texts and
 * argument counts. Each command gets its arguments already split, acts on the shared console,
 * shell or engine, and answers through the console log or the shell's error. The helpers ahead of
 * the commands take apart the options of the stats and spawn commands, where a single argument
 * such as `pos:1,2,3` holds both a keyword and its value. Some commands read their first argument
 * without looking at the count, so their registered minimum has to stay at 1 or more.
 */
#include "core/console/BuiltinCommands.h"

#include "core/console/Console.h"
#include "core/console/Words.h"
#include "core/stats/GameStatsAnalyst.h"
#include "engine/frame/Application.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include <algorithm>
#include <chrono>

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

using namespace engine;
using LogType = ConsoleLog::LogType;

namespace {

/// Metres ahead of the camera.
constexpr float SpawnDistance = 1.25f;
/// Metres from the origin, on each axis. Physics gives up not far beyond.
constexpr float FarthestSpawn = 1e6f;

// A single count is the minimum and leaves the maximum open: `About(help, 1)` means one argument
// or more, and `About(help)` means any number.
ConsoleCommandAttribute About(std::string help, int fewest = 0, int most = ConsoleCommandAttribute::Unbounded) {
    ConsoleCommandAttribute about;
    about.Help = std::move(help);
    about.MinArgCount = fewest;
    about.MaxArgCount = most;
    return about;
}

/// What follows `prefix`, if `text` starts with it.
std::optional<std::string_view> After(std::string_view prefix, std::string_view text) {
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

/// The value in "keyword(value)". Any one character serves as either bracket.
std::optional<std::string_view> Bracketed(std::string_view keyword, std::string_view text) {
    // Two characters more than the keyword are needed for the brackets. For "AI(Bob)" the value
    // starts at 3 and is 7 - 2 - 2 = 3 long, giving "Bob"; "AI()" gives an empty value, and "AI"
    // gives none.
    if (text.size() < keyword.size() + 2) {
        return std::nullopt;
    }
    return text.substr(keyword.size() + 1, text.size() - keyword.size() - 2);
}

void SetRefreshTime(GameStatsAnalyst& stats, std::optional<std::string_view> value) {
    // Either decimal mark will do.
    std::string number(value.value_or(""));
    std::ranges::replace(number, ',', '.');
    // The finite check keeps out infinity and NaN, which may parse as numbers but are no use as an
    // interval.
    if (const std::optional<float> seconds = ParseNumber<float>(number); seconds && std::isfinite(*seconds)) {
        stats.RefreshTime(*seconds);
    } else {
        // The kind of message tells the two failures apart: a bracketed value that is no usable
        // number gives a shell message, and a missing value gives an error.
        Console::Log(value ? LogType::ShellMessage : LogType::Error,
                     "Invalid input refresh time. Format: system_refresh(value)");
    }
}

void ShowAgent(GameStatsAnalyst& stats, std::string_view name) {
    // An empty name skips the search, so "AI" and "AI()" both end in the error below, as does an
    // object without agent stats.
    const Ref<SceneObject> object = name.empty() ? nullptr : FindObject(name);
    if (const Ref<IAgentStats> agent = object ? object->GetComponent<IAgentStats>() : nullptr) {
        stats.ShowAIControllerStats(agent);
    } else {
        Console::Log(LogType::Error, "AI controller with target name {0} not found!", name);
    }
}

void ApplyStatsOption(GameStatsAnalyst& stats, std::string_view option) {
    constexpr std::string_view Refresh = "system_refresh";
    constexpr std::string_view Agent = "AI";
    const bool show = !option.starts_with('-');
    // A leading minus hides a panel: "-fps" gives the panel "fps" with `show` false, and "fps"
    // gives the same panel with `show` true.
    const std::string_view panel = option.substr(show ? 0 : 1);
    // The two keywords are looked for inside the option because a value follows them, whereas
    // panels must match in full. Refresh is tested first, so an option holding both keywords sets
    // the refresh time.
    if (option.find(Refresh) != option.npos) {
        SetRefreshTime(stats, Bracketed(Refresh, option));
    } else if (option.find(Agent) != option.npos) {
        ShowAgent(stats, Bracketed(Agent, option).value_or(""));
    } else if (panel == "fps") {
        stats.ShowFPS(show);
    } else if (panel == "gpu_time") {
        stats.ShowGPUTime(show);
    } else if (panel == "controller") {
        stats.ShowControllerStats(show);
    } else {
        Console::Log(LogType::Error, "{0} argument not found for stats command!", option);
    }
}

SceneObject& CreateCube(const Transform& viewer) {
    const Ref<Mesh> mesh = Assets::Load<Mesh>("Project/Cube");
    SceneObject& cube = *CreateObject("Cube");
    // The cube sits 1.25 metres along the viewer's line of sight and is turned the same way as the
    // viewer.
    cube.GetTransform().SetPose(viewer.Position() + viewer.Forward() * SpawnDistance, LookRotation(viewer.Forward()));
    cube.AddComponent<MeshRenderer>()->SetMesh(mesh);
    cube.AddComponent<BoxCollider>();
    return cube;
}

void AddNamedComponent(SceneObject& object, std::string_view name) {
    // Several types can answer to one name, so the first that can be created is taken. Transform
    // is passed over because the object already has one.
    for (const TypeInfo* type : Types::FindAll(name, &TypeOf<Component>())) {
        if (type->create != nullptr && type != &TypeOf<Transform>()) {
            object.AddComponent(*type);
            return;
        }
    }
    Console::Log(LogType::Error, "{0} is not a component that can be added!", name);
}

// Takes exactly the first three numbers: "1,2" fails on the third axis, while the last part of
// "1,2,3,4" is ignored.
void Place(SceneObject& object, std::string_view coordinates) {
    const std::vector<std::string_view> parts = Split(coordinates, ',');
    Vec3 position;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> value = axis < std::ssize(parts) ? ParseNumber<float>(parts[axis]) : std::nullopt;
        // The comparison is negated so that NaN is refused too: every ordered comparison with NaN
        // is false, and a plain `>` test would let it through.
        if (!value || !(std::abs(*value) <= FarthestSpawn)) {
            Console::Log(LogType::Error, "Invalid position {0}. Format: pos:x,y,z", coordinates);
            return;
        }
        position[axis] = *value;
    }
    // Reached only when all three axes are good, so a bad position leaves the object where it was
    // instead of moving it on some axes.
    object.GetTransform().SetPosition(position);
}

} // namespace

// Ties each handler to its name, help and argument counts. Lowering the minimum of a command that
// reads `args[0]` at once, such as CommandTimeScale or CommandSpawn, would let it read past the
// end.
void BuiltinCommands::Describe(TypeBuilder<BuiltinCommands>& type) {
    type.Method("CommandClear", &CommandClear).With(About("Clear the command console", 0, 0));
    type.Method("CommandHistory", &CommandHistory).With(About("History of console commands", 0, 0));
    type.Method("CommandHelp", &CommandHelp).With(About("Display help information about a command", 0, 1));
    type.Method("CommandTime", &CommandTime).With(About("Time the execution of a command", 1));
    type.Method("CommandTimeScale", &CommandTimeScale).With(About("Set time scale.", 1, 1));
    type.Method("CommandStats", &CommandStats).With(About("Show stats analyst.", 1));
    type.Method("CommandFrameRate", &CommandFrameRate).With(About("Edit game frame rate.", 1, 1));
    type.Method("CommandPrint", &CommandPrint).With(About("Output message"));
    type.Method("CommandSpawn", &CommandSpawn).With(About("Spawn object.", 1, 99));
    type.Method("CommandSet", &CommandSet).With(About("List all variables or set a variable value"));
    type.Method("CommandNoop", &CommandNoop).With(About("No operation"));
    type.Method("CommandQuit", &CommandQuit).With(About("Quit running application", 0, 0));
}

void BuiltinCommands::CommandClear(Arguments) {
    Console::Buffer().Clear();
}

void BuiltinCommands::CommandHistory(Arguments) {
    const LineHistory& history = Console::History();
    if (history.Count() == 0) {
        Console::Log(LogType::Warning, "History is empty");
        return;
    }
    Console::Log(LogType::Warning, "History has {0} commands", history.Count());
    for (int number = 1; const std::string& line : history.Lines()) {
        Console::Log("{0}: {1}", number++, line);
    }
}

void BuiltinCommands::CommandHelp(Arguments args) {
    ConsoleShell& shell = Console::Shell();
    if (args.empty()) {
        for (const ConsoleShell::Command& command : shell.Commands()) {
            Console::Log("{0:<16}: {1}", command.about.Name, command.about.Help);
        }
        return;
    }
    // The name is put in upper case before the lookup, so "clear" and "CLEAR" ask for the same
    // command.
    const std::string name = ToUpper(args[0].stringValue);
    const ConsoleShell::Command* command = shell.FindCommand(name);
    if (command == nullptr) {
        // Set as the shell's error, not logged here; the console logs that error once the entered
        // line has run.
        shell.SetError(fmt::format("Command {} could not be found.", name));
    } else if (command->about.Help.empty()) {
        Console::Log("{0} does not provide any help documentation.", name);
    } else if (command->about.Hint.empty()) {
        Console::Log(command->about.Help);
    } else {
        Console::Log("{0}\nUsage: {1}", command->about.Help, command->about.Hint);
    }
}

void BuiltinCommands::CommandTime(Arguments args) {
    using Clock = std::chrono::steady_clock;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const Clock::time_point start = Clock::now();
    // Runs the remaining words as a command line of their own through the same shell, so the time
    // covers parsing and whatever the command logs.
    Console::Shell().Run(JoinArguments(args));
    // The cast drops everything below 100 nanoseconds before the change to milliseconds: 1,234,567
    // ns becomes 12,345 ticks and is shown as 1.2345.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::duration_cast<Ticks>(Clock::now() - start);
    Console::Log("Time: {0}ms", elapsed.count());
}

void BuiltinCommands::CommandTimeScale(Arguments args) {
    // Zero is allowed and stops scaled time. NaN fails the first test and infinity the second.
    if (const float scale = args[0].AsFloat(); scale >= 0.0f && std::isfinite(scale)) {
        Time::SetScale(scale);
    } else {
        Console::Shell().SetError(fmt::format("The time scale cannot be {}", args[0].stringValue));
    }
}

void BuiltinCommands::CommandStats(Arguments args) {
    GameStatsAnalyst& stats = *GameStatsAnalyst::GetRuntimeInstance();
    // Options are applied from left to right, each on its own; one that is not known is logged and
    // the rest still take effect.
    for (const Argument& option : args) {
        ApplyStatsOption(stats, option.stringValue);
    }
}

void BuiltinCommands::CommandFrameRate(Arguments args) {
    const int rate = args[0].AsInt();
    Screen::SetTargetFrameRate(rate);
    // The rate is handed on unchanged even when it is zero or negative; this test only picks the
    // message.
    if (rate < 1) {
        Console::Log(LogType::Warning, "Game frame rate unlocked.");
    } else {
        Console::Log(LogType::Warning, "Game frame rate locked to {0}.", rate);
    }
}

void BuiltinCommands::CommandPrint(Arguments args) {
    Console::Log(JoinArguments(args));
}

void BuiltinCommands::CommandSpawn(Arguments args) {
    if (args[0].stringValue != "cube") {
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    // Checked before anything is created, so that a failed spawn leaves no cube behind.
    if (!camera) {
        Console::Log(LogType::Error, "There is no main camera to spawn in front of!");
        return;
    }
    SceneObject& cube = CreateCube(camera->GetTransform());
    Console::Log("{0}", args.size());
    // Skips the word "cube" and applies the options in order, so a later "name:" or "pos:"
    // replaces an earlier one, while each "comp:" asks for another component. An option that fails
    // does not undo the cube, and one with no known prefix is passed over.
    for (const Argument& option : args.subspan(1)) {
        if (const auto name = After("name:", option.stringValue)) {
            cube.SetName(std::string(*name));
        } else if (const auto component = After("comp:", option.stringValue)) {
            AddNamedComponent(cube, *component);
        } else if (const auto coordinates = After("pos:", option.stringValue)) {
            Place(cube, *coordinates);
        }
    }
}

void BuiltinCommands::CommandSet(Arguments args) {
    if (args.empty()) {
        for (const auto& [name, value] : Console::Shell().Variables()) {
            Console::Log("{0:<16}: {1}", name, value);
        }
        return;
    }
    const std::string& name = args[0].stringValue;
    if (name.starts_with('$')) {
        // Only a warning: the variable is still set below, under the name as typed.
        Console::Log(LogType::Warning, "Warning: Variable name starts with '$', '${0}'.", name);
    }
    // Everything after the name becomes one value: `set a 1 2` stores "1 2", and `set a` stores an
    // empty string.
    Console::Shell().SetVariable(name, JoinArguments(args, 1));
}

void BuiltinCommands::CommandNoop(Arguments) {}

void BuiltinCommands::CommandQuit(Arguments) {
    Application::RequestQuit();
}

std::string BuiltinCommands::JoinArguments(Arguments args, std::size_t start) {
    std::string joined;
    for (std::size_t i = start; i < args.size(); ++i) {
        // The blank goes before each word except the first one taken, so there is none at either
        // end, and a `start` at or past the end gives an empty string.
        joined += i > start ? " " : "";
        joined += args[i].stringValue;
    }
    return joined;
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
