/*
 * Carries a behaviour tree through its life: the shared asset is cloned, the clone is initialised,
 * then ticked through Update and reset through Abort. Initialize has to come before the first
 * tick, since it tells the nodes their owner and their tree. Traverse is the walk behind both
 * initialisation and the search for self-nesting. Access to variables by name goes through Locate,
 * which turns a scoped name into a container and a key.
 */
#include "ai/tree/BehaviourTreeAsset.h"

#include "ai/tree/BehaviourNode.h"
#include "ai/tree/GlobalVariablesStorage.h"
#include "core/attributes/ViewAttributes.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;

void BehaviourTreeAsset::Describe(TypeBuilder<BehaviourTreeAsset>& type) {
    type.Field("callType", &BehaviourTreeAsset::callType)
        .Field("name", &BehaviourTreeAsset::name)
        .Field("singleCall", &BehaviourTreeAsset::singleCall)
        .Field("description", &BehaviourTreeAsset::description)
        .With(CoreModules::TextAreaAttribute())
        .Field("rootNode", &BehaviourTreeAsset::rootNode)
        .Field("variables", &BehaviourTreeAsset::variables);
}

BehaviourTreeAsset::BehaviourTreeAsset() = default;
// Defined here because the header only declares TreeNode, and destroying the root's unique_ptr
// needs the complete type.
BehaviourTreeAsset::~BehaviourTreeAsset() = default;

std::unique_ptr<BehaviourTreeAsset> BehaviourTreeAsset::Clone() {
    // Checked before copying: BehaviourNode clones its nested tree when initialised, so a tree
    // inside itself would be cloned without end.
    if (NestsAnyOf({})) {
        Log::Error("The behaviour tree '{}' cannot run: it, or a tree inside it, nests itself", DebugName());
        return nullptr;
    }
    auto copy = Copier().Clone(*this);
    // Goes through Asset because SetName on BehaviourTreeAsset sets the displayed name, not the
    // asset's.
    dynamic_cast<Asset&>(*copy).SetName(Name());
    return std::unique_ptr<BehaviourTreeAsset>(static_cast<BehaviourTreeAsset*>(copy.release()));
}

// The list holds the trees on the path from the outermost one down to this one. It is passed by
// value, so siblings do not see each other: A holding B twice is accepted, while A holding B
// holding A is found, as A is already in the list.
bool BehaviourTreeAsset::NestsAnyOf(std::vector<const BehaviourTreeAsset*> outerTrees) const {
    bool nests = std::ranges::count(outerTrees, this) > 0;
    outerTrees.push_back(this);
    Traverse(GetRootNode(), [&](TreeNode& node) {
        const auto* holder = dynamic_cast<BehaviourNode*>(&node);
        nests =
            nests || (holder != nullptr && holder->GetBehaviour() && holder->GetBehaviour()->NestsAnyOf(outerTrees));
    });
    return nests;
}

void BehaviourTreeAsset::Initialize(BehaviourTreeRunner& owner) {
    Traverse(GetRootNode(), [&](TreeNode& node) { node.Initialize(owner, *this); });
}

State BehaviourTreeAsset::Update() {
    // The state starts as Running, so a single-call tree gets its first tick and goes on until it
    // ends. Abort leaves this state alone, so a tree that has ended keeps its result afterwards.
    if (!singleCall || state == State::Running) {
        state = rootNode ? rootNode->Update() : State::Failure;
    }
    return state;
}

void BehaviourTreeAsset::Abort() {
    if (rootNode) {
        rootNode->Abort();
    }
}

void BehaviourTreeAsset::Traverse(TreeNode* node, const std::function<void(TreeNode&)>& visiter) {
    if (node != nullptr) {
        visiter(*node);
        for (const auto& child : GetChildren(*node)) {
            Traverse(child.get(), visiter);
        }
    }
}

std::span<const std::unique_ptr<TreeNode>> BehaviourTreeAsset::GetChildren(const TreeNode& parent) {
    return parent.GetChildren();
}

void BehaviourTreeAsset::SetRootNode(std::unique_ptr<TreeNode> node) {
    rootNode = std::move(node);
}

// "Local/ammo/extra" gives the scope "Local" and the key "ammo". A null container tells callers
// that the name leads nowhere: no separator, an unknown scope, or no global storage. The key is a
// view into the given name and must not outlive it.
BehaviourTreeAsset::Slot BehaviourTreeAsset::Locate(std::string_view scopedName) {
    constexpr std::string_view Separators = "/\\";
    const std::size_t scopeEnd = scopedName.find_first_of(Separators);
    if (scopeEnd == std::string_view::npos) {
        return {};
    }
    const std::string_view scope = scopedName.substr(0, scopeEnd);
    const std::string_view rest = scopedName.substr(scopeEnd + 1);
    const std::string_view key = rest.substr(0, rest.find_first_of(Separators));
    if (scope == "Local") {
        return {&variables, key};
    }
    const Ref<GlobalVariablesStorage> storage = scope == "Global" ? GlobalVariablesStorage::Current() : nullptr;
    return {storage ? &storage->Variables() : nullptr, key};
}

void BehaviourTreeAsset::AddVariable(std::string_view scopedName, std::shared_ptr<TreeVariable> variable) {
    if (const Slot slot = Locate(scopedName); slot.container != nullptr && variable) {
        slot.container->Set(std::string(slot.key), std::move(variable));
    }
}

void BehaviourTreeAsset::RemoveVariable(std::string_view scopedName) {
    if (const Slot slot = Locate(scopedName); slot.container != nullptr) {
        slot.container->Remove(slot.key);
    }
}

const VariablesContainer& BehaviourTreeAsset::GlobalVariables() {
    // A lasting empty container, so that a reference can be returned even without a storage.
    static const VariablesContainer none;
    const Ref<GlobalVariablesStorage> storage = GlobalVariablesStorage::Current();
    return storage ? storage->Variables() : none;
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
