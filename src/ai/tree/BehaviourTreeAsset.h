#pragma once

#include "ai/tree/TreeVariable.h"

namespace TarnwickFPSRuntime::AIModules {
class BehaviourTreeRunner;
}

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

class TreeNode;

/// The result of a tick. A node that gives `Success` or `Failure` has ended.
enum class State { Running, Success, Failure };

/// A tree of nodes with its local variables. The asset itself is shared and never ticked; each runner ticks a copy.
class BehaviourTreeAsset final : public engine::Asset {
public:
    /// The moment of its runner at which the tree is ticked.
    enum class CallType { Awake, OnEnable, Start, Update, OnDisable };
    friend engine::EnumNames NamesOf(CallType) { return "Awake OnEnable Start Update OnDisable"; }

    static void Describe(engine::TypeBuilder<BehaviourTreeAsset>& type);

    BehaviourTreeAsset();
    ~BehaviourTreeAsset() override;

    /// A copy that shares no node, nested tree or local variable. Logs an error and gives null if it, or a tree inside
    /// it, nests itself.
    std::unique_ptr<BehaviourTreeAsset> Clone();
    void Initialize(BehaviourTreeRunner& owner);
    /// One tick. A tree without a root fails.
    State Update();
    /// Resets every node, nested trees included.
    void Abort();

    /// Visits a node and then its subtrees, in order. Missing nodes are passed over, and nested trees are not entered.
    static void Traverse(TreeNode* node, const std::function<void(TreeNode&)>& visiter);
    static std::span<const std::unique_ptr<TreeNode>> GetChildren(const TreeNode& parent);

    // Variables are named "Local/key" or "Global/key", or with a backslash for the slash; anything after a further
    // separator is ignored. Any other name is never found, and never stored.

    /// Adds or replaces. A missing variable is not stored.
    void AddVariable(std::string_view scopedName, std::shared_ptr<TreeVariable> variable);
    /// Null unless there is a `T` of that name.
    template <class T = TreeVariable>
    T* GetVariable(std::string_view scopedName) {
        const Slot slot = Locate(scopedName);
        return slot.container != nullptr ? FindVariable<T>(*slot.container, slot.key) : nullptr;
    }
    template <class T>
    bool TryGetVariable(std::string_view scopedName, T*& variable) {
        return (variable = GetVariable<T>(scopedName)) != nullptr;
    }
    void RemoveVariable(std::string_view scopedName);
    const VariablesContainer& LocalVariables() const { return variables; }
    /// Empty without a global storage.
    static const VariablesContainer& GlobalVariables();

    /// The name that it is shown under, which need not be that of its file.
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& GetDescription() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    TreeNode* GetRootNode() const { return rootNode.get(); }
    void SetRootNode(std::unique_ptr<TreeNode> node);
    CallType GetCallType() const { return callType; }

private:
    struct Slot {
        VariablesContainer* container = nullptr;
        std::string_view key;
    };

    Slot Locate(std::string_view scopedName);
    bool NestsAnyOf(std::vector<const BehaviourTreeAsset*> outerTrees) const;

    CallType callType = CallType::Update;
    std::string name;
    bool singleCall = false; ///< Once it has ended, it keeps its result and is not ticked again.
    std::string description;
    std::unique_ptr<TreeNode> rootNode;
    VariablesContainer variables;
    State state = State::Running;
};

/// An asset that groups trees for tools. It holds nothing.
class TreeGroup final : public engine::Asset {};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
