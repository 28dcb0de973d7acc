/*
 * Three walking behaviours steer the AI by giving destinations to `owner`, and hand over control
 * through `SwitchBehaviour`. Following and fleeing pick their target anew on each update, while
 * patrolling keeps an index into a way point map, which enabling resets to 0. Fleeing ends through
 * an event of the field of view, not through a check in its update, so its subscription has to
 * follow enabling and disabling.
 */
#include "ai/behaviours/Locomotion.h"

#include "ai/controller/AIController.h"
#include "ai/places/FindMap.h"
#include "ai/places/WayPointMap.h"
#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/PainterAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/utilities/Math.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using TarnwickFPSRuntime::CoreModules::Math::Distance2D;

namespace TarnwickFPSRuntime::AIModules::Behaviour {

void AIFollowBehaviour::Describe(TypeBuilder<AIFollowBehaviour>& type) {
    type.Base<AIBehaviour>()
        .With(AIBehaviourMenuAttribute("Follow", "Locomotion/Follow"))
        .Field("targetSelection", &AIFollowBehaviour::targetSelection)
        .Field("fieldOfView", &AIFollowBehaviour::fieldOfView)
        .With(NotNullAttribute())
        .Field("targetBehaviour", &AIFollowBehaviour::targetBehaviour)
        .With(MessageAttribute("Execute transition to target behaviour, when lost target."));
}

// The destination is set anew each time, so a moving target is tracked.
void AIFollowBehaviour::Update() {
    if (const Ref<Transform> target = SelectTarget(fieldOfView, targetSelection)) {
        owner->SetDestination(target->Position());
    } else {
        owner->SwitchBehaviour(targetBehaviour);
    }
}

void AIPatrolBehaviour::Describe(TypeBuilder<AIPatrolBehaviour>& type) {
    type.Base<AIBehaviour>()
        .With(AIBehaviourMenuAttribute("Patrol", "Locomotion/Patrol"))
        .Field("patrolType", &AIPatrolBehaviour::patrolType)
        .Field("loadMap", &AIPatrolBehaviour::loadMap)
        .Field("mapName", &AIPatrolBehaviour::mapName)
        .With(VisibleIfAttribute("loadMap", "Automatically"))
        .Field("map", &AIPatrolBehaviour::map)
        .With(VisibleIfAttribute("loadMap", "Manual"))
        .Field("tolerance", &AIPatrolBehaviour::tolerance)
        .With(MinValueAttribute(0.0f))
        .Field("targetBehaviour", &AIPatrolBehaviour::targetBehaviour)
        .With(MessageAttribute("Execute transition to target behaviour, when Finite patrol type is finished."));
}

void AIPatrolBehaviour::OnInitialize() {
    // The map found by name replaces an assigned one.
    if (loadMap == LoadMap::Automatically) {
        map = FindMap<WayPointMap>(mapName);
    }
}

void AIPatrolBehaviour::Update() {
    // A missing map and an empty one both give 0 and end the patrol. Past that check `count - 1`
    // is at least 0, so the clamp below yields a valid index: index 4 with 3 points left becomes
    // 2.
    const int count = map ? map->GetPointCount() : 0;
    if (count == 0) {
        owner->SwitchBehaviour(targetBehaviour);
        return;
    }
    currentIndex = std::min(currentIndex, count - 1); // The map may have shrunk.
    const Ref<Transform> point = map->GetPoint(currentIndex);
    // Height is ignored, so a way point's own elevation cannot keep it from being reached. A null
    // point counts as reached. The newly chosen point becomes the destination on the next update.
    if (point && Distance2D(owner->GetTransform().Position(), point->Position()) > tolerance) {
        owner->SetDestination(point->Position());
    } else {
        ChooseNextPoint(count);
    }
}

// With 3 points, `Sequential` runs 0, 1, 2, 0. `Finite` hands over on reaching 2, and its index
// stays there until enabling resets it.
void AIPatrolBehaviour::ChooseNextPoint(int count) {
    switch (patrolType) {
    case PatrolType::Random: currentIndex = Random().Range(0, count); break;
    case PatrolType::Sequential: currentIndex = (currentIndex + 1) % count; break;
    case PatrolType::Finite:
        if (currentIndex == count - 1) {
            owner->SwitchBehaviour(targetBehaviour);
        }
        currentIndex = std::min(currentIndex + 1, count - 1);
        break;
    }
}

void AIRunAwayVisionBehaviour::Describe(TypeBuilder<AIRunAwayVisionBehaviour>& type) {
    type.Base<AIBehaviour>()
        .With(AIBehaviourMenuAttribute("Run Away", "Locomotion/Run Away"))
        .Field("fieldOfView", &AIRunAwayVisionBehaviour::fieldOfView)
        .With(NotNullAttribute())
        .Field("minDistance", &AIRunAwayVisionBehaviour::minDistance)
        .With(MinValueAttribute(0.01f))
        .Field("targetBehaviour", &AIRunAwayVisionBehaviour::targetBehaviour)
        .With(MessageAttribute("Execute target behaviour transition when target become invisible."));
}

void AIRunAwayVisionBehaviour::OnEnable() {
    // Enabling twice must not subscribe twice, or one loss would ask for two switches.
    if (fieldOfView &&
        !fieldOfView->OnTargetsBecomeInvisible.Contains(this, &AIRunAwayVisionBehaviour::OnTargetsLost)) {
        fieldOfView->OnTargetsBecomeInvisible.Add(this, &AIRunAwayVisionBehaviour::OnTargetsLost);
    }
}

void AIRunAwayVisionBehaviour::Update() {
    const Ref<Transform> threat = SelectTarget(fieldOfView, Vision::TargetSelection::Nearest);
    const Vec3 position = owner->GetTransform().Position();
    // Returning leaves the last destination in force, so a walk already begun goes on.
    if (!threat || Distance2D(position, threat->Position()) >= minDistance) {
        return;
    }
    // Adding the offset from the threat doubles the distance: from 3 m away, the destination lies
    // 6 m from the threat.
    const Vec3 away = position - threat->Position();
    owner->SetDestination(position + away);
    // From close quarters that step lies within the stopping distance, and it would never set off.
    if (owner->IsReachDestination()) {
        // Dropping the height makes the step a full `minDistance` along the ground. Directly above
        // or below the threat no horizontal direction is left to normalize, so it backs away from
        // where it faces.
        const Vec3 heading = IsZero(Flattened(away)) ? -owner->GetTransform().Forward() : Normalized(Flattened(away));
        owner->SetDestination(position + heading * minDistance);
    }
}

// Left subscribed, a disabled behaviour would still switch the owner when targets go out of view.
void AIRunAwayVisionBehaviour::OnDisable() {
    if (fieldOfView) {
        fieldOfView->OnTargetsBecomeInvisible.Remove(this, &AIRunAwayVisionBehaviour::OnTargetsLost);
    }
}

void AIRunAwayVisionBehaviour::OnTargetsLost() {
    owner->SwitchBehaviour(targetBehaviour);
}

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
