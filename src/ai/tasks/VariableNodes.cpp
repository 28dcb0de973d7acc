/*
 * Implements tasks that test tree variables, write them, or draw random values into them. Nodes
 * name their variables by string and reach them through Fetch and Store, except SetVariableNode,
 * which swaps the variable object in the tree itself. Where a variable may have one of several
 * types, as in CompareNode and RandomIndexNode, the node tries the types in turn and uses the
 * first that fits.
 */
#include "ai/tasks/VariableNodes.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;

void CompareNode::Describe(TypeBuilder<CompareNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Compare", "Conditions/Compare"));
    type.Field("value1Variable", &CompareNode::value1Variable).With(NamesVariableOf<int, float>());
    type.Field("comparisonOperator", &CompareNode::comparisonOperator).Field("value2", &CompareNode::value2);
}

State CompareNode::OnUpdate() {
    // An integer is tried first and compared as a float. Floats hold whole numbers exactly only up
    // to 16777216, so larger ones may be rounded before the comparison.
    if (int whole = 0; Fetch(value1Variable, whole)) {
        return SucceedIf(Holds(static_cast<float>(whole)));
    }
    float value1 = 0.0f;
    // The && makes a variable that is neither type fail under every operator, NotEqual included.
    return SucceedIf(Fetch(value1Variable, value1) && Holds(value1));
}

bool CompareNode::Holds(float value1) const {
    switch (comparisonOperator) {
    case ComparisonOperator::Equal: return value1 == value2;
    case ComparisonOperator::NotEqual: return value1 != value2;
    case ComparisonOperator::Less: return value1 < value2;
    case ComparisonOperator::LessOrEqual: return value1 <= value2;
    case ComparisonOperator::More: return value1 > value2;
    case ComparisonOperator::MoreOrEqual: return value1 >= value2;
    }
    // Reached only if the operator holds a value outside the enumeration.
    return false;
}

void ConditionNode::Describe(TypeBuilder<ConditionNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Condition", "Conditions/Condition"));
    DescribeTwins(type, "boolean", &ConditionNode::boolean, &ConditionNode::booleanVariable);
    type.Field("resetOnSuccess", &ConditionNode::resetOnSuccess);
}

State ConditionNode::OnUpdate() {
    Fetch(booleanVariable, boolean);
    if (!boolean) {
        return State::Failure;
    }
    // Both twins are cleared. If only the field were, the next Fetch would bring the variable's
    // true back; if only the variable were, a flag without a variable would stay set.
    if (resetOnSuccess) {
        boolean = false;
        Store(booleanVariable, false);
    }
    return State::Success;
}

void SetBoolNode::Describe(TypeBuilder<SetBoolNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Set Bool", "Actions/Variables/Set Bool"));
    type.Field("boolVariable", &SetBoolNode::boolVariable).With(NamesVariableOf<bool>());
    type.Field("value", &SetBoolNode::value);
}

void SetVariableNode::Describe(TypeBuilder<SetVariableNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Set Variable", "Actions/Set Variable [Experimental]"));
    type.Field("keyVariable", &SetVariableNode::keyVariable).With(TreeVariableAttribute());
    type.Field("value", &SetVariableNode::value);
}

State SetVariableNode::OnUpdate() {
    // Existence is checked first because AddVariable would create a missing variable, or silently
    // drop one whose scope is unknown, and the node would report success either way. The type of
    // the existing variable is not compared with that of the new one.
    if (!value || tree->GetVariable(keyVariable) == nullptr) {
        return State::Failure;
    }
    tree->AddVariable(keyVariable, value);
    return State::Success;
}

void RandomIndexNode::Describe(TypeBuilder<RandomIndexNode>& type) {
    TreeVariableAttribute fitsTheList;
    // Refers to the field declared below by its name, so the two strings must stay the same.
    fitsTheList.Variable = "listVariable";
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Random Index", "Actions/Utilities/Random Index"));
    type.Field("listVariable", &RandomIndexNode::listVariable)
        .With(NamesVariableOf<SharedList<Ref<Transform>>, SharedList<Ref<SceneObject>>, SharedList<Vec3>>());
    type.Field("elementVariable", &RandomIndexNode::elementVariable).With(fitsTheList);
}

template <class T>
bool RandomIndexNode::PickFromListOf() {
    SharedList<T> list;
    // The order matters: the list must be fetched, then be non-null, then have elements before it
    // is indexed below.
    if (!Fetch(listVariable, list) || !list || list->empty()) {
        return false;
    }
    const T& element = (*list)[Random().Range(0, static_cast<int>(list->size()))];
    // References can be null, and a null pick is refused rather than stored. A Vec3 has no null
    // state, so the test is not compiled for it.
    if constexpr (!std::same_as<T, Vec3>) {
        if (!element) {
            return false;
        }
    }
    return Store(elementVariable, element);
}

State RandomIndexNode::OnUpdate() {
    // Stops at the first type that stores an element. False may also mean an empty list or a null
    // pick; the remaining types are then still tried, but their Fetch does not match the list.
    return SucceedIf(PickFromListOf<Ref<Transform>>() || PickFromListOf<Ref<SceneObject>>() || PickFromListOf<Vec3>());
}

void RandomRangeNode::Describe(TypeBuilder<RandomRangeNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Random Range", "Actions/Utilities/Random Range"));
    DescribeTwins(type, "minMax", &RandomRangeNode::minMax, &RandomRangeNode::minMaxVariable);
    type.Field("storageVariable", &RandomRangeNode::storageVariable).With(NamesVariableOf<float>());
}

State RandomRangeNode::OnUpdate() {
    Fetch(minMaxVariable, minMax);
    // x is the lower end and y the upper, so a minMax of (2, 5) draws a float from 2 to 5.
    return SucceedIf(Store(storageVariable, Random().Range(minMax.x, minMax.y)));
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
