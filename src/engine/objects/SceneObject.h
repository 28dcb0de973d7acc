#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Scene;

/// A named thing in a scene or a template: a transform, components and children. Objects.h makes and ends them.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    /// "Untagged" by default.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    /// Throws `std::out_of_range` outside 0..31.
    void SetLayer(int value);
    Transform& GetTransform() const { return *transform; }

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Active along with all its ancestors. Never true in a template.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// The create, enable or disable hooks have run by the time it returns.
    void SetActive(bool value);

    /// Templates never run, but can be read and instantiated.
    bool IsTemplate() const;
    /// Empty for a template and for an object kept across scenes.
    const std::string& SceneName() const;
    /// Lets a root object outlive its scene. On a child it only warns.
    void KeepAcrossScenes();

    /// On an active object, the component is created and enabled before this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    /// Lets `configure` set the component up before its first hook runs.
    template <std::derived_from<Component> T, class Configure>
    Ref<T> AddComponent(Configure configure) {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        configure(component);
        Awaken();
        return &component;
    }
    Component& AddComponent(const TypeInfo& type);

    /// In order of adding; the transform is first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first component of that class or one below it, by simple or qualified name.
    Ref<Component> GetComponent(std::string_view typeName) const;

    /// The first component of class `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = Match<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }
    /// On this object, then on each ancestor.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || transform->parent == nullptr ? own : transform->parent->GetComponentInParent<T>();
    }
    /// On this object, then on its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if (inactive == Inactive::Include || (*child)->activeSelf) {
                found = (*child)->GetComponentInChildren<T>(inactive);
            }
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Walk(inactive, [&](const SceneObject& object) { object.AppendComponents(found); });
        return found;
    }

    /// Visits this object and its descendants, depth first. `visit` must not change the hierarchy.
    template <class Visit>
    void Walk(Inactive inactive, Visit&& visit) const {
        visit(transform->GetObject());
        for (const auto& child : children) {
            if (inactive == Inactive::Include || child->activeSelf) {
                child->Walk(inactive, visit);
            }
        }
    }

    /// Adds this object's components of class `T` to `found`.
    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = Match<T>(*component)) {
                found.push_back(match);
            }
        }
    }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Reader;
    friend class RoutineScheduler;
    friend class Transform;

    template <class T>
    static T* Match(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return component.ownType == &TypeOf<T>() ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    /// Adds a component, after those that it requires, without running any hook.
    Component& Attach(const TypeInfo& type);
    Component& AttachAlone(const TypeInfo& type, std::string label = {});
    void AttachRequirements(const TypeInfo& type);
    void Awaken();
    /// A component by "Class" or "Class#label".
    Component* FindLabelled(std::string_view key) const;
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    /// The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    Scene* scene = nullptr; ///< Set on roots only.
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<RoutineTask*> routines;
};

inline Transform& Component::GetTransform() const {
    return object->GetTransform();
}
template <class T>
Ref<T> Component::GetComponent() const {
    return object->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return object->GetComponentInParent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(Inactive inactive) const {
    return object->GetComponentInChildren<T>(inactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return object->GetComponents<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Inactive inactive) const {
    return object->GetComponentsInChildren<T>(inactive);
}

} // namespace engine
