#pragma once

#include "core/values/AnimatorParameter.h"
#include "engine/animation/Animator.h"

// Components that turn an agent's motion into the animator's locomotion parameters.

namespace engine {
class NavigationAgent;
}

namespace TarnwickFPSRuntime::AIModules {

class AIController;

/// The pace at which a body would keep up with an agent that only plans: x to its right, y ahead.
class AgentLead {
public:
    /// Follows, smoothly, the way from the body to the agent. Frames of `shortestFrame` or less leave the pace alone.
    void Track(const engine::Transform& body, engine::Vec3 worldDelta, float shortestFrame);
    engine::Vec2 Velocity() const { return velocity; }

private:
    engine::Vec2 velocity;
    engine::Vec2 smoothDeltaPosition;
};

/// Needs no controller. It feeds "Direction" and "Speed", and carries the body along with the agent.
class AgentAnimation final : public engine::Component, public engine::RootMotionListener {
public:
    static void Describe(engine::TypeBuilder<AgentAnimation>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnRootMotion() override;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavigationAgent> agent;
    AgentLead lead;
    /// The body's last move. Agents step between the update and the animator, so the update finds the gap closed.
    engine::Vec3 carried;
};

/// Feeds one parameter with the controller's speed, in metres per second.
class AnimatorSystem1D : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimatorSystem1D>& type);

    virtual void SetSpeedParameter(float value);
    const CoreModules::AnimatorParameter& GetSpeedParameter() const { return speedParameter; }
    void SetSpeedParameter(CoreModules::AnimatorParameter value) { speedParameter = std::move(value); }
    engine::Ref<engine::Animator> GetAnimator() const { return animator; }
    engine::Ref<AIController> GetController() const { return controller; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    CoreModules::AnimatorParameter speedParameter = "Speed";

    engine::Ref<engine::Animator> animator;
    engine::Ref<AIController> controller;
};

/// Lets root motion move the body, and feeds two parameters so that it follows the agent.
class NavMeshAnimatorSystem2D final : public AnimatorSystem1D, public engine::RootMotionListener {
public:
    static void Describe(engine::TypeBuilder<NavMeshAnimatorSystem2D>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnRootMotion() override;

    CoreModules::AnimatorParameter directionParameter = "Direction";

    engine::Ref<engine::NavigationAgent> navMeshAgent;
    AgentLead lead;
};

} // namespace TarnwickFPSRuntime::AIModules
