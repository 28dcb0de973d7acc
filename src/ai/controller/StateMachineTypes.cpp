/*
 * Passes the module's concrete classes to `RegisterTypes` in four groups: components for control,
 * vision and places, then behaviours, conditions and body parts. The abstract `AIController` and
 * `Condition` are not in the lists.
 */
#include "ai/controller/StateMachineTypes.h"

#include "ai/behaviours/AIMeleeCombatBehaviour.h"
#include "ai/behaviours/Locomotion.h"
#include "ai/behaviours/Shots.h"
#include "ai/body/AICharacterHealth.h"
#include "ai/body/AIDynamicRagdoll.h"
#include "ai/body/AIWeaponHelper.h"
#include "ai/body/AIWeaponIK.h"
#include "ai/body/AnimatorDrivers.h"
#include "ai/conditions/DelayCondition.h"
#include "ai/conditions/DistanceConditions.h"
#include "ai/conditions/HealthConditions.h"
#include "ai/controller/NavMeshAIController.h"
#include "ai/places/CoverMap.h"
#include "ai/places/WayPointMap.h"
#include "ai/vision/ViewCones.h"

namespace TarnwickFPSRuntime::AIModules {

using namespace engine;
using namespace Behaviour;
using namespace Conditions;

void RegisterStateMachineTypes() {
    // `CoverPoint` is not listed: a `CoverMap` holds its points by value, as part of its own data.
    RegisterTypes<NavMeshAIController, Vision::FixedFieldOfView, Vision::ProceduralFieldOfView, CoverSystem::CoverMap,
                  WayPointMap>();
    // `AIIdleBehaviour` is also the class that a new `AIController` creates for itself under
    // "Idle".
    RegisterTypes<AIIdleBehaviour, AIFollowBehaviour, AIPatrolBehaviour, AIRunAwayVisionBehaviour,
                  AIMeleeCombatBehaviour, AIPhysicsShootingBehaviour, AIRayShooingBehaviour>();
    // A `Transition` owns its conditions through base pointers, so the data has to name one of
    // these concrete classes for each.
    RegisterTypes<HealthCompareCondition, OnTakeDamageCondition, OnTakeDamageIntCondition, OnDestinationReachCondition,
                  DelayCondition, DistanceTransformCondition, DistanceTargetCondition>();
    RegisterTypes<AICharacterHealth, AgentAnimation, AnimatorSystem1D, NavMeshAnimatorSystem2D, AIWeaponHelper,
                  SystemModules::AIWeaponIK, AIDynamicRagdoll>();
}

} // namespace TarnwickFPSRuntime::AIModules
