#pragma once

#include "ai/tree/BehaviourTreeAsset.h"

namespace TarnwickFPSRuntime::AIModules {

/// Runs its own copy of a behaviour tree, at the moments that the tree asks for. Disabling it aborts the tree.
class BehaviourTreeRunner : public engine::Component {
public:
    using Tree = BehaviourTree::BehaviourTreeAsset;

    static void Describe(engine::TypeBuilder<BehaviourTreeRunner>& type);

    /// The copy; empty before creation, or without a usable tree.
    engine::Ref<Tree> GetBehaviourTree() const { return behaviourTree.get(); }
    engine::Ref<Tree> GetSharedBehaviourTree() const { return sharedBehaviourTree; }

private:
    void OnCreate() override;
    void OnEnable() override { TickAt(Tree::CallType::OnEnable); }
    void OnStart() override { TickAt(Tree::CallType::Start); }
    void OnUpdate() override { TickAt(Tree::CallType::Update); }
    void OnDisable() override;

    void TickAt(Tree::CallType moment);

    engine::Ref<Tree> sharedBehaviourTree;
    std::unique_ptr<Tree> behaviourTree;
};

} // namespace TarnwickFPSRuntime::AIModules
