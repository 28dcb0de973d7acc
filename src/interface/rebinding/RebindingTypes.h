#pragma once

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Makes the classes of a controls screen known by name.
void RegisterRebindingTypes();

} // namespace TarnwickFPSRuntime::SystemModules::Settings
