#pragma once

#include "core/routines/TarnwickYieldInstruction.h"
#include "engine/navigation/NavigationAgent.h"

namespace TarnwickFPSRuntime::AIModules {

/// Waits until an agent has arrived and dropped its path, or is gone: `co_yield std::make_shared<WaitForReach>(agent)`.
class WaitForReach final : public CoreModules::TarnwickYieldInstruction {
public:
    explicit WaitForReach(engine::Ref<engine::NavigationAgent> agent) : navMeshAgent(agent) {}

private:
    // An agent without a path has no distance left, so the path alone tells.
    bool Update() override { return navMeshAgent && navMeshAgent->HasPath(); }

    engine::Ref<engine::NavigationAgent> navMeshAgent;
};

} // namespace TarnwickFPSRuntime::AIModules
