#pragma once

#include "ai/tree/BehaviourTreeRunner.h"
#include "ai/tree/TreeNode.h"
#include "core/attributes/ConditionAttributes.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Whether a task heads for a transform or for a point.
enum class TargetType { Transform, Vector3 };
inline engine::EnumNames NamesOf(TargetType) {
    return "Transform Vector3";
}

/// A task that acts on the runner's own object, or looks out from it.
class AgentNode : public ActionNode {
protected:
    /// Describes `targetType`, and the variable that names the transform to head for while it is `Transform`.
    template <class Node>
    static void DescribeTarget(engine::TypeBuilder<Node>& type, TargetType Node::* targetType,
                               std::string Node::* transformVariable) {
        type.Field("targetType", targetType);
        type.Field("transformVariable", transformVariable)
            .With(CoreModules::VisibleIfAttribute("targetType", "Transform"))
            .With(NamesVariableOf<engine::Ref<engine::Transform>>());
    }

    engine::Transform& Body() const { return owner->GetTransform(); }

    /// The first transform of that name among the body and its active descendants, depth first.
    engine::Ref<engine::Transform> FindPart(std::string_view name) const {
        for (const engine::Ref<engine::Transform>& part : owner->GetComponentsInChildren<engine::Transform>()) {
            if (part->Name() == name) {
                return part;
            }
        }
        return nullptr;
    }
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
