/*
 * Implements leaf tasks that pause a branch, write to the log, look up scene objects or create new
 * ones. Describe declares a node's fields to the engine, and OnUpdate does the work when the tree
 * is ticked. Many inputs come as twins, a plain field and the name of a variable; Fetch reads the
 * variable into the field just before use, so the fetched value stays in the node. Results travel
 * back to the tree through Store. Only WaitNode can stay Running over several ticks.
 */
#include "ai/tasks/UtilityNodes.h"

#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

void WaitNode::Describe(TypeBuilder<WaitNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Wait", "Actions/Wait"));
    DescribeTwins(type, "duration", &WaitNode::duration, &WaitNode::durationVariable, MinValueAttribute(0.01f));
}

// The variable is read once per entry, so changing it during a wait does not alter that wait.
// Taking the start time here gives each new entry its full duration.
void WaitNode::OnEntry() {
    Fetch(durationVariable, duration);
    startTime = Time::PreciseNow();
}

State WaitNode::OnUpdate() {
    // The comparison is strict: with a duration of 1.0, exactly 1.0 elapsed seconds still give
    // Running, and 1.01 give Success.
    return Time::PreciseNow() - startTime > duration ? State::Success : State::Running;
}

void DebugLogNode::Describe(TypeBuilder<DebugLogNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Debug Log", "Actions/Utilities/Debug Log"));
    DescribeTwins(type, "message", &DebugLogNode::message, &DebugLogNode::messageVariable);
}

State DebugLogNode::OnUpdate() {
    // Fetched in the tick itself, so the text logged is the one that the variable holds at that
    // moment.
    Fetch(messageVariable, message);
    Log::Info("[Behaviour Tree Logger]: {}", message);
    return State::Success;
}

void FindTransformNode::Describe(TypeBuilder<FindTransformNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Find Transform", "Actions/Utilities/Find Transform"));
    // The conditions refer to the field name and to the enumerator names given by
    // NamesOf(FetchMethod), so renaming either means changing these strings too.
    type.Field("fetchMethod", &FindTransformNode::fetchMethod)
        .Field("tagName", &FindTransformNode::tagName)
        .With(TagPopupAttribute())
        .With(VisibleIfAttribute("fetchMethod", "Tag"))
        .Field("objectName", &FindTransformNode::objectName)
        .With(VisibleIfAttribute("fetchMethod", "Manually"));
    type.Field("storageVariable", &FindTransformNode::storageVariable).With(NamesVariableOf<Ref<Transform>>());
}

State FindTransformNode::OnUpdate() {
    const Ref<SceneObject> found =
        fetchMethod == FetchMethod::Tag ? FindObjectWithTag(tagName) : FindObject(objectName);
    // The && guards the dereference: if nothing was found, the variable is left as it was and the
    // node fails. The explicit type makes the stored value a Ref<Transform>, the type that
    // Describe asks of the variable.
    return SucceedIf(found && Store<Ref<Transform>>(storageVariable, found->GetTransform()));
}

void FindTransformsNode::Describe(TypeBuilder<FindTransformsNode>& type) {
    type.Base<ActionNode>().With(TreeNodeContentAttribute("Find Transforms", "Actions/Utilities/Find Transforms"));
    type.Field("fetchMethod", &FindTransformsNode::fetchMethod)
        .Field("tagName", &FindTransformsNode::tagName)
        .With(TagPopupAttribute())
        .With(VisibleIfAttribute("fetchMethod", "Tag"))
        .Field("names", &FindTransformsNode::names)
        .With(VisibleIfAttribute("fetchMethod", "Manually"));
    type.Field("storageVariable", &FindTransformsNode::storageVariable)
        .With(NamesVariableOf<SharedList<Ref<Transform>>>());
}

// By name, each entry is looked up on its own and those without a match are skipped, so positions
// need not agree with `names`: for A, B and C with no B, the result holds A and C.
std::vector<Ref<SceneObject>> FindTransformsNode::FindObjects() const {
    if (fetchMethod == FetchMethod::Tag) {
        return FindObjectsWithTag(tagName);
    }
    std::vector<Ref<SceneObject>> objects;
    for (const std::string& name : names) {
        if (const Ref<SceneObject> found = FindObject(name)) {
            objects.push_back(found);
        }
    }
    return objects;
}

State FindTransformsNode::OnUpdate() {
    // A fresh list for each run, so that a list stored earlier, which others may still hold, is
    // not changed.
    const auto transforms = std::make_shared<std::vector<Ref<Transform>>>();
    for (const Ref<SceneObject>& object : FindObjects()) {
        transforms->emplace_back(object->GetTransform());
    }
    // Only storing decides the result. Finding nothing still stores an empty list and does not
    // count as failure.
    return SucceedIf(Store(storageVariable, transforms));
}

void SpawningNode::Describe(TypeBuilder<SpawningNode>& type) {
    type.Base<ActionNode>();
    DescribeTwins(type, "position", &SpawningNode::position, &SpawningNode::positionVariable);
    DescribeTwins(type, "rotation", &SpawningNode::rotation, &SpawningNode::rotationVariable);
    type.Field("parentVariable", &SpawningNode::parentVariable).With(NamesVariableOf<Ref<Transform>>());
    type.Field("createdObjectVariable", &SpawningNode::createdObjectVariable).With(NamesVariableOf<Ref<SceneObject>>());
}

// The part that all spawning nodes share. The subclass only supplies the template through
// ChoosePrefab; if that is null, nothing is created and the node fails. The result of Store is not
// used, so a spawn succeeds even if the new object could not be stored.
State SpawningNode::OnUpdate() {
    Fetch(positionVariable, position);
    Fetch(rotationVariable, rotation);
    const Ref<SceneObject> chosen = ChoosePrefab();
    if (chosen) {
        Store(createdObjectVariable, Instantiate(chosen, {position, rotation}));
    }
    return SucceedIf(chosen != nullptr);
}

void InstantiateNode::Describe(TypeBuilder<InstantiateNode>& type) {
    type.Base<SpawningNode>().With(TreeNodeContentAttribute("Instantiate", "Actions/Utilities/Instantiate"));
    DescribeTwins(type, "prefab", &InstantiateNode::prefab, &InstantiateNode::prefabVariable);
}

Ref<SceneObject> InstantiateNode::ChoosePrefab() {
    Fetch(prefabVariable, prefab);
    return prefab;
}

void RandomInstantiateNode::Describe(TypeBuilder<RandomInstantiateNode>& type) {
    type.Base<SpawningNode>().With(
        TreeNodeContentAttribute("Random Instantiate", "Actions/Utilities/Random Instantiate"));
    DescribeTwins(type, "prefabs", &RandomInstantiateNode::prefabs, &RandomInstantiateNode::prefabsVariable);
}

Ref<SceneObject> RandomInstantiateNode::ChoosePrefab() {
    Fetch(prefabsVariable, prefabs);
    // The list is tested for null and emptiness before it is indexed. The index relies on the
    // integer Range leaving out its upper end: three prefabs give Range(0, 3), and index 3 would
    // lie past the end. A null element is returned as it is, and makes the node fail.
    return prefabs && !prefabs->empty() ? (*prefabs)[Random().Range(0, static_cast<int>(prefabs->size()))] : nullptr;
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
