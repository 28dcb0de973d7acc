#pragma once

#include "ai/tree/TreeNode.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Swaps success and failure.
class InverterNode final : public DecoratorNode {
public:
    static void Describe(engine::TypeBuilder<InverterNode>& type);

private:
    State OnUpdate() override;
};

/// Succeeds on every tick, even while its child is still running.
class SucceederNode final : public DecoratorNode {
public:
    static void Describe(engine::TypeBuilder<SucceederNode>& type);

private:
    State OnUpdate() override;
};

/// Runs its child again and again, at most once a tick.
class RepeatNode final : public DecoratorNode {
public:
    static void Describe(engine::TypeBuilder<RepeatNode>& type);

private:
    void OnEntry() override { current = 0; }
    State OnUpdate() override;

    bool fixedCount = false; ///< It ends, with the child's last result, after `count` runs.
    int count = 0;           ///< At 0 or below it never ends.
    int current = 0;
    State lastState = State::Running; ///< The child's last result under a fixed count; nothing reads it.
};

/// Repeats its child until that fails, and then fails too.
class RepeatUntilFailureNode final : public DecoratorNode {
public:
    static void Describe(engine::TypeBuilder<RepeatUntilFailureNode>& type);

private:
    State OnUpdate() override { return child->Update() == State::Failure ? State::Failure : State::Running; }
};

/// Repeats its child until that succeeds.
class RepeatUntilSuccessNode final : public DecoratorNode {
public:
    static void Describe(engine::TypeBuilder<RepeatUntilSuccessNode>& type);

private:
    State OnUpdate() override { return child->Update() == State::Success ? State::Success : State::Running; }
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
