#pragma once

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// The runner, the assets, the variables, and the nodes that steer other nodes.
void RegisterTreeTypes();

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
