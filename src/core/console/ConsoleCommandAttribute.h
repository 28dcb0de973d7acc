#pragma once

#include "engine/types/TypeInfo.h"

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

/// Makes a console command of a described `static void Handler(Arguments)` of any registered class.
struct ConsoleCommandAttribute final : engine::Attribute {
    static constexpr int Unbounded = -1;

    ConsoleCommandAttribute() = default;
    /// A command named this way takes no arguments, unless its bounds are set too.
    explicit ConsoleCommandAttribute(std::string name) : Name(std::move(name)), MaxArgCount(0) {}

    std::string Name; ///< If empty, the method's name without the word "Command".
    std::string Help; ///< One line for HELP.
    std::string Hint; ///< How to use it.
    int MinArgCount = 0;
    int MaxArgCount = Unbounded;
};

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine
