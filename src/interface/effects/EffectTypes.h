#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes the components that animate or arrange single elements known by name.
void RegisterEffectTypes();

} // namespace TarnwickFPSRuntime::UIModules
