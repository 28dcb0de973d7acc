/*
 * Walks, turns and poses an agent, a tick at a time. Components and body parts are looked up once
 * on initialization and may be null, so the updates test them. Inputs come from variables through
 * Fetch: what is fetched on entry stays fixed for that run, while a fetch during an update follows
 * later changes. The walking and turning tasks answer Running until their goal is met; the stop,
 * hinge and crouch tasks finish within one tick.
 */
#include "ai/tasks/MovementNodes.h"

#include "ai/combat/Aiming.h"
#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Physics.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

/// Within about five degrees.
bool IsFacing(const Transform& body, Quat rotation) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so 0.999
    // allows about 2.6 degrees of half angle, or 5.1 in full. The absolute value is needed because
    // a quaternion and its negative are the same rotation.
    return std::abs(glm::dot(body.Rotation(), rotation)) >= 0.999f;
}

void Turn(Transform& body, Quat rotation, float rate) {
    // A tick turns a share of what is left: at a rate of 5 and a tick of 0.02 seconds it is a
    // tenth, so 90 degrees become 81, then 72.9. The turn slows towards its end, which is why
    // callers settle for IsFacing and not for an exact match.
    body.SetRotation(Slerp(body.Rotation(), rotation, Time::Delta() * rate));
}

} // namespace

void AgentSetDestinationNode::Describe(TypeBuilder<AgentSetDestinationNode>& type) {
    using Node = AgentSetDestinationNode;
    type.Base<ActionNode>()
        .With(TreeNodeContentAttribute("Set Destination", "Actions/Movement/Nav Mesh/Set Destination"))
        .Requires<NavigationAgent>();
    DescribeTwins(type, "speed", &Node::speed, &Node::speedVariable);
    DescribeTwins(type, "stoppingDistance", &Node::stoppingDistance, &Node::stoppingDistanceVariable);
    DescribeTwins(type, "updateRotation", &Node::updateRotation, &Node::updateRotationVariable);
    DescribeTwins(type, "acceleration", &Node::acceleration, &Node::accelerationVariable);
    DescribeTwins(type, "tolerance", &Node::tolerance, &Node::toleranceVariable);
    DescribeTwins(type, "position", &Node::position, &Node::positionVariable,
                  VisibleIfAttribute("targetType", "Vector3"));
    DescribeTarget(type, &Node::targetType, &Node::transformVariable);
}

void AgentSetDestinationNode::OnInitialize() {
    agent = owner->GetComponent<NavigationAgent>();
}

void AgentSetDestinationNode::OnEntry() {
    if (targetType == TargetType::Transform) {
        Fetch(transformVariable, targetTransform);
    }
    // These go into the agent's settings once for a run, so a variable that changes while the node
    // runs takes effect on the next entry.
    Fetch(speedVariable, speed);
    Fetch(updateRotationVariable, updateRotation);
    Fetch(accelerationVariable, acceleration);
    if (agent) {
        AgentSettings& settings = agent->Settings();
        settings.speed = speed;
        settings.updateRotation = updateRotation;
        settings.acceleration = acceleration;
        // The agent halts at the same distance that OnUpdate accepts as arrival. If it halted
        // farther out, it would stand short of the goal and the node would stay Running.
        settings.stoppingDistance = tolerance;
        agent->SetStopped(false);
    }
}

// The point is fetched again in each tick, and the transform fetched on entry is asked for its
// present position, so both kinds of goal may move. An empty result makes OnUpdate fail.
std::optional<Vec3> AgentSetDestinationNode::FindDestination() {
    if (targetType == TargetType::Vector3) {
        return Fetch(positionVariable, position) ? std::optional(position) : std::nullopt;
    }
    return targetTransform ? std::optional(targetTransform->Position()) : std::nullopt;
}

State AgentSetDestinationNode::OnUpdate() {
    const std::optional<Vec3> destination = FindDestination();
    if (!agent || !destination || !agent->SetDestination(*destination) ||
        agent->GetPathStatus() != PathStatus::Complete) {
        return State::Failure;
    }
    // Lifts a halt that something else, such as AgentStopNode, has put on the same component since
    // entry.
    agent->SetStopped(false);
    // Being near is not enough, the agent must also be at rest: with a tolerance of 1, having 0.8
    // metres left while moving is Running, and 0.8 with zero velocity is Success. Standing 3
    // metres off is Running too.
    const bool stands = !agent->HasPath() || agent->Velocity() == Vec3();
    return stands && agent->RemainingDistance() <= tolerance ? State::Success : State::Running;
}

void AgentSetDestinationNode::OnExit() {
    if (agent && agent->IsOnMesh()) {
        agent->SetStopped(true);
    }
}

void AgentStopNode::Describe(TypeBuilder<AgentStopNode>& type) {
    type.Base<ActionNode>()
        .With(TreeNodeContentAttribute("Stop", "Actions/Movement/Nav Mesh/Stop"))
        .Requires<NavigationAgent>();
}

void AgentStopNode::OnInitialize() {
    agent = owner->GetComponent<NavigationAgent>();
}

State AgentStopNode::OnUpdate() {
    // The halt lasts until something lifts it, as AgentSetDestinationNode does on entry. A body
    // without a navigation agent has nothing to stop and succeeds too.
    if (agent) {
        agent->SetStopped(true);
    }
    return State::Success;
}

void MoveTowardsNode::Describe(TypeBuilder<MoveTowardsNode>& type) {
    using Node = MoveTowardsNode;
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Move Towards", "Actions/Movement/Move Towards"));
    DescribeTwins(type, "speed", &Node::speed, &Node::speedVariable);
    DescribeTwins(type, "tolerance", &Node::tolerance, &Node::toleranceVariable);
    DescribeTwins(type, "lookAtTarget", &Node::lookAtTarget, &Node::lookAtTargetVariable);
    DescribeTwins(type, "rotationSpeed", &Node::rotationSpeed, &Node::rotationSpeedVariable,
                  VisibleIfAttribute("lookAtTarget"));
    DescribeTwins(type, "position", &Node::position, &Node::positionVariable,
                  VisibleIfAttribute("targetType", "Vector3"));
    DescribeTarget(type, &Node::targetType, &Node::transformVariable);
}

// A point is taken here and stays fixed for the run, unlike the one in AgentSetDestinationNode.
// For a transform, the position is read in each tick.
void MoveTowardsNode::OnEntry() {
    if (targetType == TargetType::Vector3) {
        Fetch(positionVariable, position);
    } else {
        Fetch(transformVariable, targetTransform);
    }
    Fetch(speedVariable, speed);
    Fetch(toleranceVariable, tolerance);
    Fetch(lookAtTargetVariable, lookAtTarget);
    Fetch(rotationSpeedVariable, rotationSpeed);
}

State MoveTowardsNode::OnUpdate() {
    const bool follows = targetType == TargetType::Transform;
    if (follows && !targetTransform) {
        return State::Failure;
    }
    Transform& body = Body();
    const Vec3 way = (follows ? targetTransform->Position() : position) - body.Position();
    // The heading leaves height out, so the body is not tipped towards a higher or lower target.
    // With no level part there is no direction to look in; the last heading serves then, or the
    // present rotation if there is none yet.
    desiredRotation = IsZero(Flattened(way)) ? desiredRotation.value_or(body.Rotation()) : LookRotation(Flattened(way));
    // Distance counts height, though the heading does not. At 0.5 metres with a tolerance of 1, a
    // body that must look at the target is Running until IsFacing agrees.
    if (Length(way) < tolerance && (!lookAtTarget || IsFacing(body, *desiredRotation))) {
        return State::Success;
    }
    if (lookAtTarget) {
        Turn(body, *desiredRotation, rotationSpeed);
    }
    body.Translate(Normalized(way) * (Time::Delta() * speed));
    return State::Running;
}

void RotateTowardsNode::Describe(TypeBuilder<RotateTowardsNode>& type) {
    using Node = RotateTowardsNode;
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Rotate Towards", "Actions/Movement/Rotate Towards"));
    DescribeTwins(type, "rotationSpeed", &Node::rotationSpeed, &Node::rotationSpeedVariable);
    DescribeTwins(type, "point", &Node::point, &Node::pointVariable, VisibleIfAttribute("targetType", "Vector3"));
    DescribeTarget(type, &Node::targetType, &Node::transformVariable);
}

std::optional<Quat> RotateTowardsNode::FindTargetRotation() {
    const auto towards = [&](Vec3 place) { return LookRotation(Flattened(place - Body().Position())); };
    if (targetType == TargetType::Vector3) {
        // The result is ignored, so a missing variable does not fail the node here as it does in
        // AgentSetDestinationNode.
        Fetch(pointVariable, point);
        return towards(point);
    }
    Ref<Transform> target;
    if (!Fetch(transformVariable, target)) {
        return Quat();
    }
    return target ? std::optional(towards(target->Position())) : std::nullopt;
}

State RotateTowardsNode::OnUpdate() {
    const std::optional<Quat> rotation = FindTargetRotation();
    // One branch serves both ends: no rotation fails, and a rotation already reached succeeds. The
    // empty case has to be tested first because IsFacing reads the value.
    if (!rotation || IsFacing(Body(), *rotation)) {
        return SucceedIf(rotation.has_value());
    }
    Turn(Body(), *rotation, rotationSpeed);
    return State::Running;
}

void LookIKNode::Describe(TypeBuilder<LookIKNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Look IK", "Actions/Movement/Look IK"));
    type.Field("lookHingeName", &LookIKNode::lookHingeName);
    DescribeTwins(type, "target", &LookIKNode::target, &LookIKNode::targetVariable);
}

State LookIKNode::OnUpdate() {
    if (!lookHinge) {
        return State::Failure;
    }
    if (!target) {
        // Without this the hinge would keep the pose of the last target it looked at.
        lookHinge->SetLocalRotation({});
        return State::Failure;
    }
    lookHinge->LookAt(Combat::AimPoint(*target, target->GetComponent<Collider>()));
    return State::Success;
}

void CrouchNode::Describe(TypeBuilder<CrouchNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Crouch", "Actions/Movement/Crouch")).Requires<Animator>();
    type.Field("procedural", &CrouchNode::procedural)
        .Field("wallLayer", &CrouchNode::wallLayer)
        .With(VisibleIfAttribute("procedural"));
    DescribeTwins(type, "heightOffset", &CrouchNode::heightOffset, &CrouchNode::heightOffsetVariable,
                  VisibleIfAttribute("procedural"), MinValueAttribute(0.0f));
    DescribeTwins(type, "radius", &CrouchNode::radius, &CrouchNode::radiusVariable, VisibleIfAttribute("procedural"),
                  MinValueAttribute(0.0f));
    DescribeTwins(type, "crouch", &CrouchNode::crouch, &CrouchNode::crouchVariable,
                  VisibleIfAttribute("procedural", false));
}

void CrouchNode::OnInitialize() {
    animator = owner->GetComponent<Animator>();
}

// Eight level rays leave the head 45 degrees apart, whichever way the body faces, and the first
// hit ends the search. At a radius of 1 their ends are about 0.77 metres apart, which bounds how
// narrow a wall is sure to be noticed.
bool CrouchNode::IsHeadExposed() const {
    constexpr int RayCount = 8;
    const Vec3 head = Body().Position() + Axis::Up * heightOffset;
    for (int i = 0; i < RayCount; ++i) {
        const Vec3 direction = AngleAxis(360.0f * static_cast<float>(i) / RayCount, Axis::Up) * Axis::Right;
        if (Physics::CastRay({head, direction}, radius, wallLayer)) {
            return false;
        }
    }
    return true;
}

State CrouchNode::OnUpdate() {
    Fetch(heightOffsetVariable, heightOffset);
    Fetch(radiusVariable, radius);
    Fetch(crouchVariable, crouch);
    if (!animator) {
        return State::Failure;
    }
    const bool crouched = procedural ? IsHeadExposed() : crouch;
    animator->SetBool("IsCrouched", crouched);
    // A procedural node that finds a wall has cleared the flag by now and fails. A fixed value
    // succeeds whether it is true or false.
    return SucceedIf(crouched || !procedural);
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
