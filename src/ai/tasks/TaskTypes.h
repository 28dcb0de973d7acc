#pragma once

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Every task node.
void RegisterTaskTypes();

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
