/*
 * Hands three component classes to the engine's type registry in a single call; new ones join the
 * same list.
 */
#include "interface/rebinding/RebindingTypes.h"

#include "interface/rebinding/ControlButtonsSettingsProcessor.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

void RegisterRebindingTypes() {
    engine::RegisterTypes<ControlButtonsSettingsProcessor, ControlButtonRebinder, ControlButtonsCollisionsHandler>();
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings
