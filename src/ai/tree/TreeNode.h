#pragma once

#include "ai/tree/BehaviourTreeAsset.h"
#include "core/attributes/ConditionAttributes.h"

#include <span>

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Puts a node class into the catalogue that tools offer. A `Name` that starts with "@" names a method that gives it.
struct TreeNodeContentAttribute final : engine::Attribute {
    TreeNodeContentAttribute(std::string name, std::string path, bool hide = false)
        : Name(std::move(name)), Path(std::move(path)), Hide(hide) {}

    std::string Name;
    std::string Path;
    bool Hide;
};

/// Marks a field as naming a variable that holds one of `T`.
template <class... T>
TreeVariableAttribute NamesVariableOf() {
    return TreeVariableAttribute({&typeid(T)...});
}

/// One node of a behaviour tree. It owns its children, and is written in place in its tree's data, with its "$type".
/// A component that its description `Requires` is added to the runner's object if that lacks one.
class TreeNode : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<TreeNode>& type);

    void Initialize(BehaviourTreeRunner& runner, BehaviourTreeAsset& holder);
    /// One tick: enters the node if it is not started, does its work, and exits it if that has ended.
    virtual State Update();
    /// Resets the subtree, parents first, exiting the nodes that were started.
    virtual void Abort();
    /// A copy of the subtree's stored fields.
    std::unique_ptr<TreeNode> Clone();
    /// Entries may be missing.
    virtual std::span<const std::unique_ptr<TreeNode>> GetChildren() const { return {}; }

    BehaviourTreeRunner* GetOwner() const { return owner; }
    BehaviourTreeAsset* GetBehaviourTree() const { return tree; }
    State GetState() const { return state; }
    bool IsStarted() const { return started; }

    bool mute = false; ///< Composites pass over a muted child, and a decorator waits on one for ever.

protected:
    virtual void OnInitialize() {}
    virtual void OnEntry() {}
    virtual State OnUpdate() = 0;
    virtual void OnExit() {}

    static State SucceedIf(bool condition) { return condition ? State::Success : State::Failure; }

    /// A setting's twin: if it names a variable of the setting's type, that value replaces the setting for good.
    template <class T>
    bool Fetch(std::string_view twin, T& setting) const {
        const auto* variable = tree->GetVariable<TypedVariable<T>>(twin);
        if (variable != nullptr) {
            setting = variable->GetValue();
        }
        return variable != nullptr;
    }
    /// Sets the variable of that name and of the value's type; false if there is none.
    template <class T>
    bool Store(std::string_view scopedName, T value) const {
        auto* variable = tree->GetVariable<TypedVariable<T>>(scopedName);
        if (variable != nullptr) {
            variable->SetValue(std::move(value));
        }
        return variable != nullptr;
    }

    /// Describes a setting together with its twin. The attributes belong to the setting; those that say when it is
    /// shown or editable hold for the twin as well, so that the pair appears and goes together.
    template <class Node, class T, class... A>
    static void DescribeTwins(engine::TypeBuilder<Node>& type, const std::string& name, T Node::* setting,
                              std::string Node::* twin, const A&... attributes) {
        type.Field(name.c_str(), setting);
        (type.With(attributes), ...);
        type.Field((name + "Variable").c_str(), twin).With(NamesVariableOf<T>());
        const auto shareCondition = [&type](const auto& attribute) {
            if constexpr (std::derived_from<std::decay_t<decltype(attribute)>, CoreModules::ConditionAttribute>) {
                type.With(attribute);
            }
        };
        (shareCondition(attributes), ...);
    }

    BehaviourTreeRunner* owner = nullptr; ///< Owns the tree, and so outlives the node.
    BehaviourTreeAsset* tree = nullptr;   ///< Inside a nested tree, the nested copy.

private:
    void AddRequiredComponents();

    State state = State::Running;
    bool started = false;
};

/// A leaf: a task that acts on the agent or on variables.
class ActionNode : public TreeNode {
public:
    static void Describe(engine::TypeBuilder<ActionNode>& type);

    State Update() override;

private:
    bool singleCall = false; ///< It runs for one tick in its life, and succeeds on every later one.
    bool isCalled = false;
};

/// What the root and the decorators share.
class SingleChildNode : public TreeNode {
public:
    static void Describe(engine::TypeBuilder<SingleChildNode>& type);

    TreeNode* GetChild() const { return child.get(); }
    void SetChild(std::unique_ptr<TreeNode> node) { child = std::move(node); }
    std::span<const std::unique_ptr<TreeNode>> GetChildren() const override { return {&child, child ? 1u : 0u}; }

protected:
    std::unique_ptr<TreeNode> child;
};

/// The top of every tree. It fails without a child, and ticks one even if that is muted.
class RootNode final : public SingleChildNode {
public:
    static void Describe(engine::TypeBuilder<RootNode>& type);

    State Update() override { return child ? TreeNode::Update() : State::Failure; }

private:
    State OnUpdate() override { return child->Update(); }
};

/// Transforms the result of one child. It keeps running while the child is missing or muted.
class DecoratorNode : public SingleChildNode {
public:
    State Update() override { return child && !child->mute ? TreeNode::Update() : State::Running; }
};

/// Decides which of its children to tick. It fails if it has none, or only muted ones.
class CompositeNode : public TreeNode {
public:
    using Children = std::vector<std::unique_ptr<TreeNode>>;

    static void Describe(engine::TypeBuilder<CompositeNode>& type);

    State Update() override;

    void AddChild(std::unique_ptr<TreeNode> node) { children.push_back(std::move(node)); }
    /// False if it was not a child.
    virtual bool RemoveChild(const TreeNode& node);
    /// Like `SetChild`, throws `std::out_of_range` for a bad index.
    void RemoveChild(int index);
    /// Null for a bad index.
    virtual TreeNode* GetChild(int index) const;
    void SetChild(int index, std::unique_ptr<TreeNode> node) { children.at(index) = std::move(node); }
    std::span<const std::unique_ptr<TreeNode>> GetChildren() const override { return children; }
    void SetChildren(Children nodes) { children = std::move(nodes); }
    int GetChildCount() const { return static_cast<int>(children.size()); }

protected:
    Children children;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
