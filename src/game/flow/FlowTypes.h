#pragma once

namespace Gravelhorn::Scripts {

/// Registers what runs the game from the loading scene on: the managers, routes, panels, tutorials, economy,
/// advertisements, analytics and the player bridge.
void RegisterFlowTypes();

} // namespace Gravelhorn::Scripts
