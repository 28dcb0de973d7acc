#pragma once

#include "ai/controller/AIController.h"

namespace engine {
class NavigationAgent;
}

namespace TarnwickFPSRuntime::AIModules {

/// The controller that walks on the navigation mesh.
class NavMeshAIController : public AIController {
public:
    static void Describe(engine::TypeBuilder<NavMeshAIController>& type);

    engine::Vec3 GetVelocity() const override;
    void UpdateOrientation(bool value) override;
    /// Ignored while the agent is disabled.
    void SetDestination(engine::Vec3 position) override;
    bool IsReachDestination() const override;
    void IsMoving(bool value) override;
    /// Also halts or releases the agent.
    void Sleep(bool value) override;

    engine::Ref<engine::NavigationAgent> GetNavMeshAgent() const { return navMeshAgent; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::NavigationAgent> navMeshAgent;
};

} // namespace TarnwickFPSRuntime::AIModules
