/*
 * Drives the life of a tree node. `Initialize` binds it to its runner and tree, and each tick then
 * passes through `OnEntry`, `OnUpdate` and `OnExit`, with `started` remembering between ticks
 * whether an exit is still due. Action and composite nodes test their own conditions first and may
 * answer without entering that cycle. `Abort` ends it early, for the node and everything below it.
 */
#include "ai/tree/TreeNode.h"

#include "ai/tree/BehaviourTreeRunner.h"
#include "core/attributes/PainterAttributes.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

void TreeNode::Describe(TypeBuilder<TreeNode>& type) {
    type.Field("mute", &TreeNode::mute).With(OrderAttribute(2));
}

void TreeNode::Initialize(BehaviourTreeRunner& runner, BehaviourTreeAsset& holder) {
    owner = &runner;
    tree = &holder;
    // Needs `owner` and `tree` set, and comes before `OnInitialize` so that the hook finds the
    // components in place. The children are not initialized from here.
    AddRequiredComponents();
    OnInitialize();
}

void TreeNode::AddRequiredComponents() {
    SceneObject& object = owner->GetObject();
    // Climbs from the node's own type through its bases, so a derived node also gets what its base
    // classes require.
    for (const TypeInfo* type = &Type(); type != nullptr; type = type->base) {
        for (const auto typeOfRequired : type->requiredComponents) {
            const TypeInfo& required = typeOfRequired();
            if (required.create != nullptr && !object.GetComponent(required.qualifiedName)) {
                object.AddComponent(required);
                Log::Warning("The <color=red><b>{}</b></color> component was added to the <b>{}</b> object from the "
                             "<b>{}</b> tree.",
                             required.name, object.Name(), tree->Name());
            }
        }
    }
}

State TreeNode::Update() {
    if (!started) {
        OnEntry();
        started = true;
    }
    state = OnUpdate();
    // The work may have deactivated the agent, whose abort has then exited the node already.
    if (state != State::Running && started) {
        OnExit();
        started = false;
    }
    return state;
}

void TreeNode::Abort() {
    state = State::Running;
    // The flag is cleared before `OnExit` runs, so a nested `Abort` does not exit the node again.
    if (std::exchange(started, false)) {
        OnExit();
    }
    for (const auto& child : GetChildren()) {
        if (child) {
            child->Abort();
        }
    }
}

std::unique_ptr<TreeNode> TreeNode::Clone() {
    return std::unique_ptr<TreeNode>(static_cast<TreeNode*>(Copier().Clone(*this).release()));
}

void ActionNode::Describe(TypeBuilder<ActionNode>& type) {
    type.Base<TreeNode>().Field("singleCall", &ActionNode::singleCall).With(OrderAttribute(1));
}

State ActionNode::Update() {
    // The exchange yields the old flag, so the first tick goes to `TreeNode::Update` even with
    // `singleCall` set. `Abort` leaves the flag alone, so entering the branch again does not run
    // the action a second time.
    return std::exchange(isCalled, true) && singleCall ? State::Success : TreeNode::Update();
}

void SingleChildNode::Describe(TypeBuilder<SingleChildNode>& type) {
    type.Base<TreeNode>().Field("child", &SingleChildNode::child);
}

void RootNode::Describe(TypeBuilder<RootNode>& type) {
    type.Base<SingleChildNode>().With(TreeNodeContentAttribute("Start", "Start", true));
}

void CompositeNode::Describe(TypeBuilder<CompositeNode>& type) {
    type.Base<TreeNode>().Field("children", &CompositeNode::children);
}

State CompositeNode::Update() {
    // With no children this is true as well, so an empty composite fails. A missing child counts
    // as not muted and is left for `OnUpdate` to handle.
    const bool allMuted = std::ranges::all_of(children, [](const auto& child) { return child && child->mute; });
    return allMuted ? State::Failure : TreeNode::Update();
}

bool CompositeNode::RemoveChild(const TreeNode& node) {
    // Matches by address and destroys the child, so `node` must not be used after a successful
    // removal.
    return std::erase_if(children, [removed = &node](const auto& child) { return child.get() == removed; }) > 0;
}

void CompositeNode::RemoveChild(int index) {
    // `at` throws before anything changes; a negative index becomes a huge unsigned one and throws
    // too.
    children.at(index).reset();
    children.erase(children.begin() + index);
}

TreeNode* CompositeNode::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? children[index].get() : nullptr;
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
