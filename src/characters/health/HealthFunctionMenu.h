#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

/// How a tool lists a health effect or reaction. The running game never reads it.
struct HealthFunctionMenu final : engine::Attribute {
    HealthFunctionMenu(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}

    std::string name;
    std::string path;
};

} // namespace TarnwickFPSRuntime::SystemModules
