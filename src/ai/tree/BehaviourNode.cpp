/*
 * Lets a whole tree act as one leaf of another: initialisation clones the nested asset and gives
 * the clone the same owner, and later ticks and aborts are passed on to that clone.
 */
#include "ai/tree/BehaviourNode.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

void BehaviourNode::Describe(engine::TypeBuilder<BehaviourNode>& type) {
    type.Base<ActionNode>()
        .With(TreeNodeContentAttribute("@GetBehaviourName", "Custom/Behaviour"))
        .Field("behaviourTree", &BehaviourNode::behaviourTree)
        .Method("GetBehaviourName", &BehaviourNode::GetBehaviourName);
}

void BehaviourNode::OnInitialize() {
    copy = behaviourTree ? behaviourTree->Clone() : nullptr;
    // Tested again because Clone itself gives null for a tree that nests itself; the node then
    // fails when ticked.
    if (copy) {
        copy->Initialize(*owner);
    }
}

void BehaviourNode::Abort() {
    if (copy) {
        copy->Abort();
    }
    ActionNode::Abort();
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
