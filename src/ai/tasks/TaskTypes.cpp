/*
 * Registers the task nodes in one call, RegisterTaskTypes, which hands them over in batches that
 * roughly follow the included headers.
 */
#include "ai/tasks/TaskTypes.h"

#include "ai/tasks/CombatNodes.h"
#include "ai/tasks/MovementNodes.h"
#include "ai/tasks/PerceptionNodes.h"
#include "ai/tasks/PositionNodes.h"
#include "ai/tasks/UtilityNodes.h"
#include "ai/tasks/VariableNodes.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;

void RegisterTaskTypes() {
    RegisterTypes<CompareNode, ConditionNode, SetBoolNode, SetVariableNode, RandomIndexNode, RandomRangeNode>();
    // SpawningNode is not in the list because it is abstract: only its two subclasses,
    // InstantiateNode and RandomInstantiateNode, can be created.
    RegisterTypes<WaitNode, DebugLogNode, FindTransformNode, FindTransformsNode, InstantiateNode,
                  RandomInstantiateNode>();
    RegisterTypes<AgentSetDestinationNode, AgentStopNode, MoveTowardsNode, RotateTowardsNode, LookIKNode, CrouchNode>();
    RegisterTypes<BypassPositionNode, CoverPositionNode, RandomPositionNode>();
    RegisterTypes<SeeObjectNode, OnTakeDamageNode, RaycastShootNode, MeleeAttackNode>();
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
