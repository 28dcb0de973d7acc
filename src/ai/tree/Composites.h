#pragma once

#include "ai/tree/TreeNode.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Tries its children in turn until one succeeds. A running child is resumed without asking those before it again.
class SelectorNode : public CompositeNode {
public:
    static void Describe(engine::TypeBuilder<SelectorNode>& type);

protected:
    void OnEntry() override { current = 0; }
    State OnUpdate() override;

private:
    int current = 0;
};

/// A selector that shuffles its children each time it is entered.
class RandomSelectorNode final : public SelectorNode {
public:
    static void Describe(engine::TypeBuilder<RandomSelectorNode>& type);

    using SelectorNode::RemoveChild;
    bool RemoveChild(const TreeNode& node) override;
    /// In the shuffled order.
    TreeNode* GetChild(int index) const override;

private:
    struct Drawn {
        float key = 0.0f;
        engine::Ref<TreeNode> node;
    };

    void OnEntry() override;

    std::vector<Drawn> randomizedChildren;
};

/// Runs its children in turn until one fails. A missing child fails.
class SequencerNode final : public CompositeNode {
public:
    static void Describe(engine::TypeBuilder<SequencerNode>& type);

private:
    void OnEntry() override { current = 0; }
    State OnUpdate() override;

    int current = 0;
};

/// Ticks every child that has not ended yet. A decisive result, or a missing child, aborts those still running.
class ParallelCompositeNode : public CompositeNode {
protected:
    /// Whether a child that ends with this result ends the whole node with it.
    virtual bool IsDecisive(State result) const = 0;
    /// The result once every child has ended without deciding.
    virtual State ResultWhenAllEnded() const = 0;

private:
    void OnEntry() override { childrenLeftToExecute.assign(children.size(), State::Running); }
    State OnUpdate() override;
    void AbortRunningChildren();

    std::vector<State> childrenLeftToExecute;
};

/// Fails with the first child that fails; succeeds when all have.
class ParallelNode final : public ParallelCompositeNode {
public:
    static void Describe(engine::TypeBuilder<ParallelNode>& type);

private:
    bool IsDecisive(State result) const override { return result == State::Failure; }
    State ResultWhenAllEnded() const override { return State::Success; }
};

/// Succeeds with the first child that succeeds; fails when all have.
class ParallelSelectorNode final : public ParallelCompositeNode {
public:
    static void Describe(engine::TypeBuilder<ParallelSelectorNode>& type);

private:
    bool IsDecisive(State result) const override { return result == State::Success; }
    State ResultWhenAllEnded() const override { return State::Failure; }
};

/// Ends with the first child that ends.
class ParallelCompleteNode final : public ParallelCompositeNode {
public:
    static void Describe(engine::TypeBuilder<ParallelCompleteNode>& type);

private:
    bool IsDecisive(State result) const override { return result != State::Running; }
    State ResultWhenAllEnded() const override { return State::Running; }
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
