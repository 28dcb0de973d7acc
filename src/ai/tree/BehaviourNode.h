#pragma once

#include "ai/tree/TreeNode.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Runs a copy of another tree, which has local variables of its own. It fails without one.
class BehaviourNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<BehaviourNode>& type);

    void Abort() override;

    /// The shared asset; once the node is initialised, its own copy.
    engine::Ref<BehaviourTreeAsset> GetBehaviour() const { return copy ? copy.get() : behaviourTree; }
    std::string GetBehaviourName() const { return behaviourTree ? behaviourTree->Name() : "Behaviour"; }

private:
    void OnInitialize() override;
    State OnUpdate() override { return copy ? copy->Update() : State::Failure; }

    engine::Ref<BehaviourTreeAsset> behaviourTree;
    std::unique_ptr<BehaviourTreeAsset> copy;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
