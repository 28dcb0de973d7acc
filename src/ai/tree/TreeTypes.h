#pragma once

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// The runner, the assets, the variables, and every node that does not act on an agent.
void RegisterTreeTypes();

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
