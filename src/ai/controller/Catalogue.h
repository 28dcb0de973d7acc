#pragma once

#include "engine/Engine.h"

// Attributes that list behaviours and conditions for tools. A component that such a class `Requires` is advice to
// those tools too: at run time, a step that needs a missing one is skipped.

namespace TarnwickFPSRuntime::AIModules {

struct AIBehaviourMenuAttribute final : engine::Attribute {
    AIBehaviourMenuAttribute(std::string name, std::string path, bool hide = false)
        : Name(std::move(name)), Path(std::move(path)), Hide(hide) {}

    std::string Name;
    std::string Path;
    bool Hide;
};

struct ConditionMenuAttribute final : engine::Attribute {
    ConditionMenuAttribute(std::string name, std::string path, std::string description = {})
        : Name(std::move(name)), Path(std::move(path)), Description(std::move(description)) {}

    std::string Name;
    std::string Path;
    std::string Description;
};

/// Names the kind of controller that a class is meant for.
struct AICoreSupportAttribute final : engine::Attribute {
    explicit AICoreSupportAttribute(const std::type_info& target) : target(&target) {}

    const std::type_info* target;
};

} // namespace TarnwickFPSRuntime::AIModules
