/*
 * Creates, copies, finds and destroys objects by way of the Lifecycle service. New objects pass
 * through Place, which adds them to a hierarchy, poses them and then runs the hooks that are due.
 * Destroy merely queues its target, which stays until RunDestruction reaches it. The searches walk
 * the live objects on each call, so their cost grows with the number of objects.
 */
#include "engine/objects/Objects.h"

#include "engine/Engine.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/ObjectBuilder.h"

namespace engine {
namespace {

SceneObject& Place(std::unique_ptr<SceneObject> made, const Placement& placement) {
    // Checked before anything is added, so on a throw the new object is simply freed and no
    // hierarchy has changed.
    if (placement.parent && placement.parent->GetObject().IsTemplate()) {
        throw std::invalid_argument(fmt::format("'{}' cannot go under '{}': a template's hierarchy cannot be changed",
                                                made->Name(), placement.parent->GetObject().Path()));
    }
    Lifecycle& lifecycle = Service<Lifecycle>();
    SceneObject& object = lifecycle.Add(std::move(made), placement.parent.Get());
    // The pose is set after Add, when the parent is known, and before Refresh, so that OnCreate
    // and OnEnable find the object in its final place.
    if (placement.position) {
        object.GetTransform().SetPosition(*placement.position);
    }
    if (placement.rotation) {
        object.GetTransform().SetRotation(*placement.rotation);
    }
    lifecycle.Refresh(object);
    return object;
}

bool PathEndsWith(const Transform* transform, std::string_view path) {
    // Compares from the last name upwards: "Arm/Hand" tests this object for "Hand" and its parent
    // for "Arm", whatever lies above. Without a slash, npos + 1 wraps to 0 and the whole path is
    // taken as the name.
    const std::size_t slash = path.rfind('/');
    return transform != nullptr && transform->Name() == path.substr(slash + 1) &&
           (slash == path.npos || PathEndsWith(transform->Parent().Get(), path.substr(0, slash)));
}

} // namespace

Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent) {
    return Place(std::make_unique<SceneObject>(std::move(name)), {.parent = parent});
}

Ref<SceneObject> Instantiate(Ref<SceneObject> source, const Placement& placement) {
    Copier copier;
    return Place(ObjectBuilder::Copy(*source, copier), placement);
}

Component& InstantiateWithObject(Component& source, const Placement& placement) {
    Copier copier;
    Place(ObjectBuilder::Copy(source.GetObject(), copier), placement);
    // Copying paired each source component with its copy, so the source's id leads to its
    // counterpart in the new hierarchy.
    return static_cast<Component&>(*copier.CopyOf(source.Id()));
}

void Destroy(Ref<Object> target, float delay) {
    if (!target) {
        return;
    }
    const Ref<Component> component = target.As<Component>();
    // For a component, the object that owns it decides whether the target belongs to a template.
    const Ref<SceneObject> object = component ? &component->GetObject() : target.As<SceneObject>();
    if (!object || object->IsTemplate() || target.As<Transform>()) {
        Log::Error("{}: assets, templates and transforms cannot be destroyed", target->DebugName());
        return;
    }
    Service<Lifecycle>().ScheduleDestruction(target, delay);
}

void ForEachObject(Inactive inactive, const std::function<void(SceneObject&)>& visit) {
    Service<Lifecycle>().ForEachObject(inactive, visit);
}

Ref<SceneObject> FindObject(std::string_view path, Inactive inactive) {
    Ref<SceneObject> found;
    ForEachObject(inactive, [&](SceneObject& object) {
        // The walk cannot be stopped early, so the first match is kept by ignoring later ones.
        if (!found && PathEndsWith(&object.GetTransform(), path)) {
            found = object;
        }
    });
    return found;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> found = FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    // Inactive objects are skipped, so neither tag search finds them.
    ForEachObject(Inactive::Skip, [&](SceneObject& object) {
        if (object.HasTag(tag)) {
            found.emplace_back(object);
        }
    });
    return found;
}

std::size_t LiveObjectCount() {
    std::size_t count = 0;
    // Inactive objects count too, because Lifecycle::Quit relies on zero meaning that nothing is
    // left to destroy.
    ForEachObject(Inactive::Include, [&](SceneObject&) { ++count; });
    return count;
}

} // namespace engine
