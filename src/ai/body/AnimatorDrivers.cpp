/*
 * Feeds animator parameters from movement. The one-dimensional driver passes on the controller's
 * speed. The other two stop the navigation agent from moving the body, and turn the agent's lead
 * over the body into a smoothed velocity, x to the right and y forward. They differ in how the
 * body catches up: one jumps to the agent at each root motion, the other follows the animation and
 * is drawn in when it lags too far.
 */
#include "ai/body/AnimatorDrivers.h"

#include "ai/controller/NavMeshAIController.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules {

namespace {

constexpr float SmoothingTime = 0.15f; ///< Seconds.
constexpr float ShortestFrame = 1e-5f; ///< Seconds.
constexpr float LagKept = 0.9f;        ///< Of the gap, each frame, once the body is outside the agent's radius.

} // namespace

void AgentLead::Track(const Transform& body, Vec3 worldDelta, float shortestFrame) {
    const float seconds = Time::Delta();
    const Vec2 localDelta{Dot(body.Right(), worldDelta), Dot(body.Forward(), worldDelta)};
    // Longer frames weigh more: at 0.03 s the weight is 0.2, so a lead that jumps from 0 to 0.1 m
    // is smoothed to 0.02 m, a velocity of about 0.67 m/s.
    smoothDeltaPosition = Lerp(smoothDeltaPosition, localDelta, seconds / SmoothingTime);
    // Dividing by a zero or tiny frame time would blow the velocity up, so the last one is kept.
    if (seconds > shortestFrame) {
        velocity = smoothDeltaPosition / seconds;
    }
}

void AgentAnimation::Describe(TypeBuilder<AgentAnimation>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/Common/Nav Mesh/Agent Animation"))
        .Requires<Animator>()
        .Requires<NavigationAgent>();
}

void AgentAnimation::OnCreate() {
    animator = GetComponent<Animator>();
    agent = GetComponent<NavigationAgent>();
    agent->Settings().updatePosition = false;
}

void AgentAnimation::OnUpdate() {
    if (agent && agent->IsEnabled() && animator) {
        const Vec3 gap = agent->NextPosition() - GetTransform().Position();
        // Root motion has already closed part of the lead, so that part is added back: 0.05 m
        // carried and 0.01 m still open count as 0.06 m. The exchange clears it, so it counts
        // once.
        lead.Track(GetTransform(), gap + std::exchange(carried, Vec3()), ShortestFrame);
        animator->SetFloat("Direction", lead.Velocity().x);
        animator->SetFloat("Speed", lead.Velocity().y);
    }
}

void AgentAnimation::OnRootMotion() {
    if (agent) {
        // Measured before the move, as the gap is zero afterwards.
        carried = agent->NextPosition() - GetTransform().Position();
        GetTransform().SetPosition(agent->NextPosition());
    }
}

void AnimatorSystem1D::Describe(TypeBuilder<AnimatorSystem1D>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Animation/1D Animator System"))
        .Requires<Animator>()
        .Requires<AIController>()
        .Field("speedParameter", &AnimatorSystem1D::speedParameter);
}

void AnimatorSystem1D::OnCreate() {
    animator = GetComponent<Animator>();
    controller = GetComponent<AIController>();
}

void AnimatorSystem1D::OnLateUpdate() {
    if (controller) {
        SetSpeedParameter(Length(controller->GetVelocity()));
    }
}

void AnimatorSystem1D::SetSpeedParameter(float value) {
    if (animator) {
        animator->SetFloat(speedParameter, value);
    }
}

void NavMeshAnimatorSystem2D::Describe(TypeBuilder<NavMeshAnimatorSystem2D>& type) {
    type.Base<AnimatorSystem1D>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Animation/2D NavMesh Animator System"))
        .Requires<NavMeshAIController>()
        .Field("directionParameter", &NavMeshAnimatorSystem2D::directionParameter);
}

void NavMeshAnimatorSystem2D::OnStart() {
    navMeshAgent = GetComponent<NavigationAgent>();
    navMeshAgent->Settings().updatePosition = false;
}

void NavMeshAnimatorSystem2D::OnLateUpdate() {
    if (!navMeshAgent || !GetAnimator()) {
        return;
    }
    const Vec3 ahead = navMeshAgent->NextPosition();
    const Vec3 worldDelta = ahead - GetTransform().Position();
    // With so small a limit, practically just a frame of zero length keeps the old velocity.
    lead.Track(GetTransform(), worldDelta, std::numeric_limits<float>::min());
    if (Length(worldDelta) > navMeshAgent->Settings().radius) {
        // Closes a tenth of the gap: with a radius of 0.5 m, a body 2 m behind ends up 1.8 m
        // behind. Within the radius the animation alone moves it.
        GetTransform().SetPosition(ahead - worldDelta * LagKept);
    }
    SetSpeedParameter(lead.Velocity().y);
    GetAnimator()->SetFloat(directionParameter, lead.Velocity().x);
}

void NavMeshAnimatorSystem2D::OnRootMotion() {
    if (navMeshAgent) {
        const Vec3 root = GetAnimator()->RootPosition();
        // The animation decides the horizontal position, while the height comes from the agent, so
        // the body follows the ground that the agent walks on.
        GetTransform().SetPosition({root.x, navMeshAgent->NextPosition().y, root.z});
    }
}

} // namespace TarnwickFPSRuntime::AIModules
