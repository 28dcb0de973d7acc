/*
 * Carries out the controller's movement through the `NavigationAgent` found on the same object at
 * creation. Each method tests that reference before use: without an agent the velocity is zero,
 * orders are dropped and no arrival is reported.
 */
#include "ai/controller/NavMeshAIController.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules {

void NavMeshAIController::Describe(TypeBuilder<NavMeshAIController>& type) {
    type.Base<AIController>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Controller/NavMesh AI Controller"))
        .Requires<NavigationAgent>();
}

void NavMeshAIController::OnCreate() {
    navMeshAgent = GetComponent<NavigationAgent>();
    AIController::OnCreate();
}

Vec3 NavMeshAIController::GetVelocity() const {
    return navMeshAgent ? navMeshAgent->Velocity() : Vec3();
}

void NavMeshAIController::UpdateOrientation(bool value) {
    if (navMeshAgent) {
        navMeshAgent->Settings().updateRotation = value;
    }
}

void NavMeshAIController::SetDestination(Vec3 position) {
    if (navMeshAgent) {
        navMeshAgent->SetDestination(position);
    }
}

bool NavMeshAIController::IsReachDestination() const {
    // The path status is tested as well as the distance, so the end of a partial path is no
    // arrival. With a stopping distance of 0.5, a complete path with 0.4 left counts as reached.
    return navMeshAgent && navMeshAgent->GetPathStatus() == PathStatus::Complete &&
           navMeshAgent->RemainingDistance() <= navMeshAgent->Settings().stoppingDistance;
}

void NavMeshAIController::IsMoving(bool value) {
    if (navMeshAgent) {
        navMeshAgent->SetStopped(!value);
    }
}

void NavMeshAIController::Sleep(bool value) {
    AIController::Sleep(value);
    // Comes after the base call, so it has the last word over any movement that the behaviour
    // ordered while being disabled or enabled.
    IsMoving(!value);
}

} // namespace TarnwickFPSRuntime::AIModules
