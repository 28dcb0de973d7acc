#pragma once

#include "ai/tree/TreeNode.h"

// Tasks that test and set variables. Each ends in its first tick, and fails if a variable that it needs is missing.

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Succeeds if an integer or float variable stands to `value2` as the operator says. Equality is exact.
class CompareNode final : public ActionNode {
public:
    enum class ComparisonOperator { Equal, NotEqual, Less, LessOrEqual, More, MoreOrEqual };
    friend engine::EnumNames NamesOf(ComparisonOperator) { return "Equal NotEqual Less LessOrEqual More MoreOrEqual"; }

    static void Describe(engine::TypeBuilder<CompareNode>& type);

private:
    State OnUpdate() override;
    bool Holds(float value1) const;

    std::string value1Variable;
    ComparisonOperator comparisonOperator = ComparisonOperator::Equal;
    float value2 = 0.0f;
};

/// Succeeds while a flag is set.
class ConditionNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ConditionNode>& type);

private:
    State OnUpdate() override;

    std::string booleanVariable;
    bool boolean = false;
    bool resetOnSuccess = false; ///< Clears the flag, so that each setting of it succeeds once.
};

class SetBoolNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<SetBoolNode>& type);

private:
    State OnUpdate() override { return SucceedIf(Store(boolVariable, value)); }

    std::string boolVariable;
    bool value = false;
};

/// Puts its own variable object in the place of an existing one, and shares it from then on.
class SetVariableNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<SetVariableNode>& type);

private:
    State OnUpdate() override;

    std::string keyVariable;
    std::shared_ptr<TreeVariable> value;
};

/// Stores a random element of a list variable.
class RandomIndexNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<RandomIndexNode>& type);

private:
    State OnUpdate() override;
    /// False unless the list is one of `T`, and an element of it was stored.
    template <class T>
    bool PickFromListOf();

    std::string listVariable;
    std::string elementVariable;
};

/// Stores a random float, both ends included.
class RandomRangeNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<RandomRangeNode>& type);

private:
    State OnUpdate() override;

    std::string minMaxVariable;
    engine::Vec2 minMax;
    std::string storageVariable;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
