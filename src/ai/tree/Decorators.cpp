/*
 * Turns the result of one child into the decorator's own: inverted, replaced by success, or held
 * back until enough runs have ended. `DecoratorNode::Update` answers Running while the child is
 * missing or muted, without reaching `OnUpdate`, so the code here uses the child unchecked.
 * Through `TreeNode::Update`, a child that has ended is entered afresh on its next tick, so
 * repeating it takes no reset.
 */
#include "ai/tree/Decorators.h"

#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

void InverterNode::Describe(TypeBuilder<InverterNode>& type) {
    type.Base<DecoratorNode>().With(TreeNodeContentAttribute("Inverter", "Decorators /Inverter"));
}

State InverterNode::OnUpdate() {
    const State result = child->Update();
    // Running has to pass through first, since `SucceedIf` would turn it into a failure.
    return result == State::Running ? result : SucceedIf(result == State::Failure);
}

void SucceederNode::Describe(TypeBuilder<SucceederNode>& type) {
    type.Base<DecoratorNode>().With(TreeNodeContentAttribute("Succeeder", "Decorators /Succeeder"));
}

State SucceederNode::OnUpdate() {
    child->Update();
    return State::Success;
}

void RepeatNode::Describe(TypeBuilder<RepeatNode>& type) {
    type.Base<DecoratorNode>()
        .With(TreeNodeContentAttribute("Repeat", "Decorators /Repeat"))
        .Field("fixedCount", &RepeatNode::fixedCount)
        .Field("count", &RepeatNode::count)
        .With(MinValueAttribute(1.0f))
        .With(VisibleIfAttribute("fixedCount"));
}

State RepeatNode::OnUpdate() {
    const State result = child->Update();
    if (!fixedCount) {
        return State::Running;
    }
    lastState = result;
    // Ticks that leave the child running skip the increment, so `current` counts ended runs: with
    // a `count` of 3, the third end returns its result.
    return result != State::Running && ++current == count ? result : State::Running;
}

void RepeatUntilFailureNode::Describe(TypeBuilder<RepeatUntilFailureNode>& type) {
    type.Base<DecoratorNode>().With(TreeNodeContentAttribute("Until Failure", "Decorators /Until Failure"));
}

void RepeatUntilSuccessNode::Describe(TypeBuilder<RepeatUntilSuccessNode>& type) {
    type.Base<DecoratorNode>().With(TreeNodeContentAttribute("Until Success", "Decorators /Until Success"));
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
