/*
 * Implements the nodes that decide which children run and what their results add up to. Selectors
 * and sequencers walk the children in order and keep their place in `current`, so a running child
 * is resumed without repeating those before it. Parallel nodes tick all unfinished children in the
 * same tick and record a state for each; their subclasses decide through IsDecisive and
 * ResultWhenAllEnded when to stop early and how to finish.
 */
#include "ai/tree/Composites.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;

void SelectorNode::Describe(TypeBuilder<SelectorNode>& type) {
    type.Base<CompositeNode>().With(TreeNodeContentAttribute("Selector", "Composites/Selector"));
}

State SelectorNode::OnUpdate() {
    for (; current < GetChildCount(); ++current) {
        TreeNode* child = GetChild(current);
        // Missing and muted children count as failed, so the loop moves on. If child 0 fails and
        // child 1 is running, `current` stays at 1 and the next tick begins there.
        if (const State result = child != nullptr && !child->mute ? child->Update() : State::Failure;
            result != State::Failure) {
            return result;
        }
    }
    return State::Failure;
}

void RandomSelectorNode::Describe(TypeBuilder<RandomSelectorNode>& type) {
    type.Base<CompositeNode>().With(TreeNodeContentAttribute("Random Selector", "Composites/Random Selector"));
}

// Draws a new order on each entry by giving every child a random key and inserting it in ascending
// order: keys 0.7, 0.2 and 0.5 for A, B and C give B, C, A. Without the clear, children from
// earlier entries would remain in the list.
void RandomSelectorNode::OnEntry() {
    SelectorNode::OnEntry();
    randomizedChildren.clear();
    for (const auto& child : children) {
        const float key = Random().Value();
        randomizedChildren.insert(std::ranges::upper_bound(randomizedChildren, key, {}, &Drawn::key),
                                  {key, child.get()});
    }
}

bool RandomSelectorNode::RemoveChild(const TreeNode& node) {
    // Dropped from the drawn order first, so that no entry is left for a node that the base class
    // then removes.
    std::erase_if(randomizedChildren, [&](const Drawn& drawn) { return drawn.node == &node; });
    return SelectorNode::RemoveChild(node);
}

// Maps a position to the drawn order, which is how the inherited selector loop runs shuffled. A
// position outside it gives null, which that loop counts as a failure.
TreeNode* RandomSelectorNode::GetChild(int index) const {
    return index >= 0 && index < std::ssize(randomizedChildren) ? randomizedChildren[index].node.Get() : nullptr;
}

void SequencerNode::Describe(TypeBuilder<SequencerNode>& type) {
    type.Base<CompositeNode>().With(TreeNodeContentAttribute("Sequencer", "Composites/Sequencer"));
}

State SequencerNode::OnUpdate() {
    for (; current < GetChildCount(); ++current) {
        TreeNode* child = GetChild(current);
        // A missing child fails the sequence, whereas a muted one counts as succeeded and is
        // passed over. With no children at all the sequence succeeds.
        if (child == nullptr) {
            return State::Failure;
        }
        if (const State result = child->mute ? State::Success : child->Update(); result != State::Success) {
            return result;
        }
    }
    return State::Success;
}

State ParallelCompositeNode::OnUpdate() {
    bool anyRunning = false;
    for (int i = 0; i < std::ssize(childrenLeftToExecute); ++i) {
        TreeNode* child = GetChild(i);
        // Children that ended in an earlier tick are not ticked again, and muted ones never hold
        // the node in Running.
        if ((child != nullptr && child->mute) || childrenLeftToExecute[i] != State::Running) {
            continue;
        }
        const State result = child != nullptr ? child->Update() : State::Failure;
        if (child == nullptr || IsDecisive(result)) {
            // The deciding child's new result has not been recorded yet, so it still counts as
            // running and is aborted with the others.
            AbortRunningChildren();
            return result;
        }
        childrenLeftToExecute[i] = result;
        anyRunning |= result == State::Running;
    }
    return anyRunning ? State::Running : ResultWhenAllEnded();
}

void ParallelCompositeNode::AbortRunningChildren() {
    for (int i = 0; i < std::ssize(childrenLeftToExecute); ++i) {
        if (TreeNode* child = GetChild(i); child != nullptr && childrenLeftToExecute[i] == State::Running) {
            child->Abort();
        }
    }
}

void ParallelNode::Describe(TypeBuilder<ParallelNode>& type) {
    type.Base<CompositeNode>().With(TreeNodeContentAttribute("Parallel", "Composites/Parallels/Parallel"));
}

void ParallelSelectorNode::Describe(TypeBuilder<ParallelSelectorNode>& type) {
    type.Base<CompositeNode>().With(
        TreeNodeContentAttribute("Parallel Selector", "Composites/Parallels/Parallel Selector"));
}

void ParallelCompleteNode::Describe(TypeBuilder<ParallelCompleteNode>& type) {
    type.Base<CompositeNode>().With(
        TreeNodeContentAttribute("Parallel Complete", "Composites/Parallels/Parallel Complete"));
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
