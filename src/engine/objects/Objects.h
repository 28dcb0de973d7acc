#pragma once

#include "engine/objects/SceneObject.h"

#include <functional>
#include <optional>

// Making, finding and ending scene objects.

namespace engine {

/// Where a new object goes. Whatever is left out, it keeps from its source as a local pose.
struct Placement {
    std::optional<Vec3> position; ///< In the world.
    std::optional<Quat> rotation; ///< In the world.
    Ref<Transform> parent;        ///< Without one it becomes a root of the active scene. One in a template throws.
};

/// An empty, active object.
Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent = nullptr);

/// Copies a template or a live object with its descendants, under the same name. References inside it lead to the
/// copies. Its create and enable hooks have run by the time this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> source, const Placement& placement = {});

/// Copies the component's whole object and returns the component's counterpart.
Component& InstantiateWithObject(Component& source, const Placement& placement);

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> source, const Placement& placement = {}) {
    return static_cast<T*>(&InstantiateWithObject(*source, placement));
}

/// Ends a scene object or one component at the end of the frame in which `delay` scaled seconds have passed. Asking
/// twice, or for nothing, is harmless.
void Destroy(Ref<Object> target, float delay = 0.0f);

/// Visits every object that is in a loaded scene or kept across scenes, in hierarchy order. `visit` must not change
/// the hierarchy.
void ForEachObject(Inactive inactive, const std::function<void(SceneObject&)>& visit);

/// The components of class `T` on active objects. This and the searches below walk every scene: keep their results.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    ForEachObject(inactive, [&](SceneObject& object) { object.AppendComponents(found); });
    return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    ForEachObject(inactive, [&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); });
    return found;
}

/// The first object whose path ends with `path`: "Head", or "Body/Head".
Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

/// How many objects exist, active or not, leaving templates out.
std::size_t LiveObjectCount();

} // namespace engine
