#pragma once

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Makes the settings' classes known by name, and has the stored settings read at start-up.
void RegisterSettingsTypes();

} // namespace TarnwickFPSRuntime::SystemModules::Settings
