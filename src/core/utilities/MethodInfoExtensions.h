#pragma once

#include "engine/Engine.h"

#include <optional>

/// Renders described methods as labels. No method gives no label.

namespace TarnwickFPSRuntime::CoreModules::MethodInfoExtensions {

/// What a control of an immediate-mode window shows.
struct Content {
    std::string text;
};

/// "ResetAll(Timer delay)", or "ResetAll()", for a method named "reset_all".
std::optional<std::string> ToText(const engine::MethodInfo* method, bool includeParameters);
std::optional<Content> ToContent(const engine::MethodInfo* method, bool includeParameters);

} // namespace TarnwickFPSRuntime::CoreModules::MethodInfoExtensions
