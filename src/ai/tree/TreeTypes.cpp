/*
 * Registers the concrete classes of the behaviour tree with the engine in three batches.
 */
#include "ai/tree/TreeTypes.h"

#include "ai/tree/BehaviourNode.h"
#include "ai/tree/BehaviourTreeRunner.h"
#include "ai/tree/Composites.h"
#include "ai/tree/Decorators.h"
#include "ai/tree/GlobalVariablesStorage.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;

void RegisterTreeTypes() {
    RegisterTypes<BehaviourTreeRunner, BehaviourTreeAsset, TreeGroup, GlobalVariablesStorage>();
    // The named structs are listed rather than their `TypedVariable` bases; a lookup by
    // `TypedVariable<float>` still finds a `FloatVariable` through its base.
    RegisterTypes<BoolVariable, IntVariable, FloatVariable, StringVariable, Vector2Variable, Vector3Variable,
                  QuaternionVariable, TransformVariable, GameObjectVariable, TransformListVariable,
                  GameObjectListVariable, Vector3ListVariable>();
    // `CompositeNode`, `DecoratorNode` and `ParallelCompositeNode` are absent because they are
    // abstract and cannot be created.
    RegisterTypes<RootNode, BehaviourNode, SelectorNode, RandomSelectorNode, SequencerNode, ParallelNode,
                  ParallelSelectorNode, ParallelCompleteNode, InverterNode, SucceederNode, RepeatNode,
                  RepeatUntilFailureNode, RepeatUntilSuccessNode>();
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
