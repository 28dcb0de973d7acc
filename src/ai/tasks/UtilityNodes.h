#pragma once

#include "ai/tree/TreeNode.h"

// Tasks that wait, log, and find or make objects.

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Runs until more than `duration` seconds of scaled time have passed since it was entered.
class WaitNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<WaitNode>& type);

private:
    void OnEntry() override;
    State OnUpdate() override;

    std::string durationVariable;
    float duration = 1.0f;
    double startTime = 0.0;
};

class DebugLogNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<DebugLogNode>& type);

private:
    State OnUpdate() override;

    std::string messageVariable;
    std::string message;
};

/// Whether objects are found by tag or by name.
enum class FetchMethod { Tag, Manually };
inline engine::EnumNames NamesOf(FetchMethod) {
    return "Tag Manually";
}

/// Stores the transform of an active object; fails if there is none.
class FindTransformNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<FindTransformNode>& type);

private:
    State OnUpdate() override;

    FetchMethod fetchMethod = FetchMethod::Tag;
    std::string tagName;
    std::string objectName;
    std::string storageVariable;
};

/// Stores a new list of the transforms of active objects, which may be empty.
class FindTransformsNode final : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<FindTransformsNode>& type);

private:
    State OnUpdate() override;
    std::vector<engine::Ref<engine::SceneObject>> FindObjects() const;

    FetchMethod fetchMethod = FetchMethod::Tag;
    std::string tagName;
    std::vector<std::string> names;
    std::string storageVariable;
};

/// Makes an object without a parent, and stores it if there is a variable for it. Subclasses choose the template.
class SpawningNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<SpawningNode>& type);

private:
    virtual engine::Ref<engine::SceneObject> ChoosePrefab() = 0;
    State OnUpdate() override;

    std::string positionVariable;
    engine::Vec3 position;
    std::string rotationVariable;
    engine::Quat rotation;
    std::string parentVariable; ///< Has no effect.
    std::string createdObjectVariable;
};

class InstantiateNode final : public SpawningNode {
public:
    static void Describe(engine::TypeBuilder<InstantiateNode>& type);

private:
    engine::Ref<engine::SceneObject> ChoosePrefab() override;

    std::string prefabVariable;
    engine::Ref<engine::SceneObject> prefab;
};

class RandomInstantiateNode final : public SpawningNode {
public:
    static void Describe(engine::TypeBuilder<RandomInstantiateNode>& type);

private:
    engine::Ref<engine::SceneObject> ChoosePrefab() override;

    std::string prefabsVariable;
    SharedList<engine::Ref<engine::SceneObject>> prefabs;
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
