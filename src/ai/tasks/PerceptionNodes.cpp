/*
 * Turns what an agent sees and suffers into a result and stored variables. Sight is polled: a tick
 * gathers colliders around the eye, narrows them by tag, distance, angle and line of sight, and
 * stores the nearest one left. Damage is pushed: a callback added on initialization keeps the last
 * hit and raises a flag, which the next tick clears. The callback is bound to the node itself, so
 * the destructor must remove it.
 */
#include "ai/tasks/PerceptionNodes.h"

#include "characters/health/ObjectHealth.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"
#include "engine/physics/Physics.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace SystemModules;

void SeeObjectNode::Describe(TypeBuilder<SeeObjectNode>& type) {
    using Node = SeeObjectNode;
    type.Base<ActionNode>().With(TreeNodeContentAttribute("See Object", "Conditions/See Object"));
    type.Field("objectTag", &Node::objectTag).With(TagPopupAttribute()).Field("obstacleLayer", &Node::obstacleLayer);
    DescribeTwins(type, "fov", &Node::fov, &Node::fovVariable, SliderAttribute(0.0f, 360.0f));
    DescribeTwins(type, "heightOffset", &Node::heightOffset, &Node::heightOffsetVariable, MinValueAttribute(0.0f));
    DescribeTwins(type, "maxDistance", &Node::maxDistance, &Node::maxDistanceVariable, MinValueAttribute(0.01f));
    type.Field("targetVariable", &Node::targetVariable).With(NamesVariableOf<Ref<Transform>>());
    type.Field("lastPositionVariable", &Node::lastPositionVariable).With(NamesVariableOf<Vec3>());
}

State SeeObjectNode::OnUpdate() {
    Fetch(fovVariable, fov);
    Fetch(maxDistanceVariable, maxDistance);
    const Vec3 eye = Body().Position() + Axis::Up * heightOffset;

    Ref<Transform> seen;
    float nearest = Infinity;
    for (const Ref<Collider>& collider : nearby.Gather(eye, maxDistance, LayerMask::Everything())) {
        if (!collider->GetObject().HasTag(objectTag)) {
            continue;
        }
        const float distance = Distance(eye, collider->GetTransform().Position());
        // The cheap comparison comes first and spares the line cast for whatever is not nearer
        // than the best so far: with visible objects met at 8, 5 and 6 metres, 5 replaces 8, and 6
        // is not cast at.
        if (distance < nearest && IsInView(eye, collider->GetBounds().Center())) {
            seen = collider->GetTransform();
            nearest = distance;
        }
    }
    // When nothing is seen neither variable is written, so both keep the last sighting.
    if (seen && Store(targetVariable, seen)) {
        Store(lastPositionVariable, seen->Position());
    }
    return SucceedIf(seen != nullptr);
}

bool SeeObjectNode::IsInView(Vec3 eye, Vec3 point) const {
    // A fov of 90 accepts up to 45 degrees from forward. The angle is taken in space, so a point
    // far above or below the eye can fall outside as well.
    return Angle(Body().Forward(), point - eye) <= fov * 0.5f && !Physics::CastLine(eye, point, obstacleLayer);
}

void OnTakeDamageNode::Describe(TypeBuilder<OnTakeDamageNode>& type) {
    using Node = OnTakeDamageNode;
    type.Base<ActionNode>().With(TreeNodeContentAttribute("On Take Damage", "Conditions/On Take Damage"));
    type.Field("storedVariable", &Node::storedVariable).With(NamesVariableOf<bool>());
    type.Field("senterVariable", &Node::senterVariable).With(NamesVariableOf<Ref<Transform>>());
    type.Field("damagePointVariable", &Node::damagePointVariable).With(NamesVariableOf<Vec3>());
    type.Field("healthVariable", &Node::healthVariable).With(NamesVariableOf<float>());
}

OnTakeDamageNode::~OnTakeDamageNode() {
    if (objectHealth) {
        objectHealth->OnTakeDamageCallback.Remove(this, &OnTakeDamageNode::OnTakeDamage);
    }
}

void OnTakeDamageNode::OnInitialize() {
    objectHealth = owner->GetComponent<ObjectHealth>();
    if (objectHealth) {
        objectHealth->OnTakeDamageCallback.Add(this, &OnTakeDamageNode::OnTakeDamage);
    }
}

void OnTakeDamageNode::OnTakeDamage(float /*amount*/, const DamageInfo& info) {
    damageInfo = info;
    takenDamage = true;
}

State OnTakeDamageNode::OnUpdate() {
    // The exchange stands first so that the flag is cleared whatever follows. Several hits between
    // two ticks therefore give one success, with the details of the last.
    if (!std::exchange(takenDamage, false) || !objectHealth) {
        return State::Failure;
    }
    Store(storedVariable, true);
    Store(senterVariable, damageInfo.sender);
    Store(damagePointVariable, damageInfo.sender ? damageInfo.sender->Position() : damageInfo.point);
    // Read now and not at the hit, so it reflects all the hits up to this tick.
    Store(healthVariable, objectHealth->GetHealth());
    return State::Success;
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
