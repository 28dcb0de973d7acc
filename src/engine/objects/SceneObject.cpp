/*
 * Builds, nests and frees scene objects. Each object owns its components and children, and is
 * itself owned by its parent's list of children or, as a root, by its scene's list of roots.
 * Attaching only constructs components; `Awaken` then hands the object to the lifecycle, which
 * leaves room to configure a component in between. `Detach` and `Adopt` move a whole subtree
 * between owners without touching its activity, so their caller has to refresh the lifecycle
 * afterwards.
 */
#include "engine/objects/SceneObject.h"

#include "engine/Engine.h"
#include "engine/objects/Lifecycle.h"

#include <algorithm>

namespace engine {
namespace {

/// Frees from the back, with each element off the list before its destructor runs.
template <class T>
void FreeInReverse(std::vector<std::unique_ptr<T>>& list) {
    // `last` dies at the end of each pass, after `pop_back`, so a destructor that looks at the
    // list meets only whole elements.
    while (!list.empty()) {
        const std::unique_ptr<T> last = std::move(list.back());
        list.pop_back();
    }
}

bool IsOrExtends(const TypeInfo* type, std::string_view name) {
    return type != nullptr && (type->IsNamed(name) || IsOrExtends(type->base, name));
}

} // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    // `AttachAlone` is used because `Attach` refuses a transform. Being added first also makes the
    // transform the last component to be freed.
    transform = static_cast<Transform*>(&AttachAlone(TypeOf<Transform>()));
}

SceneObject::~SceneObject() {
    // Children go first, since their transforms hold a raw pointer to this object's transform,
    // which lives in `components`.
    FreeInReverse(children);
    FreeInReverse(components);
}

std::string SceneObject::Path() const {
    return transform->parent != nullptr ? transform->parent->GetObject().Path() + '/' + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count) {
        throw std::out_of_range(fmt::format("there is no layer {}", value));
    }
    // The new value is stored before the notification, so whoever reacts reads the new layer.
    // Setting the same layer again notifies nobody.
    if (std::exchange(layer, value) != value) {
        Service<Lifecycle>().NotifyLayerChanged(*this);
    }
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) {
        Service<Lifecycle>().Refresh(*this);
    }
}

bool SceneObject::IsTemplate() const {
    // Only roots carry a scene, so the answer lies at the top of the hierarchy. A detached object
    // counts as a template until it is placed again.
    return transform->Root().GetObject().scene == nullptr;
}

const std::string& SceneObject::SceneName() const {
    const Scene* home = transform->Root().GetObject().scene;
    return (home != nullptr ? *home : Service<Lifecycle>().KeptScene()).name;
}

void SceneObject::KeepAcrossScenes() {
    // Children and templates both have a null `scene`, so this one test turns both away.
    if (scene == nullptr) {
        Log::Warning("{}: only a root object of a scene can be kept across scenes", Path());
        return;
    }
    Lifecycle& lifecycle = Service<Lifecycle>();
    lifecycle.AddRoot(Detach(), lifecycle.KeptScene());
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    Awaken();
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    // This bars types that cannot be constructed, types that are not components, and a second
    // transform.
    if (type.create == nullptr || !type.IsA(TypeOf<Component>()) || &type == &TypeOf<Transform>()) {
        throw std::invalid_argument(fmt::format("{} cannot be added to an object", type.name));
    }
    AttachRequirements(type);
    return AttachAlone(type);
}

Component& SceneObject::AttachAlone(const TypeInfo& type, std::string label) {
    Component& component = *components.emplace_back(static_cast<Component*>(type.create().release()));
    // The back pointer is set only after construction, so a component's constructor cannot reach
    // its object yet.
    component.object = this;
    component.ownType = &type;
    component.label = std::move(label);
    return component;
}

void SceneObject::AttachRequirements(const TypeInfo& type) {
    // Requirements are inherited, with those of the base class met first.
    if (type.base != nullptr) {
        AttachRequirements(*type.base);
    }
    for (const auto typeOfRequired : type.requiredComponents) {
        const TypeInfo& required = typeOfRequired();
        // A component of a derived class meets the requirement too. `Attach` brings in what the
        // required class itself needs, so requirements must not run in a circle.
        if (std::ranges::none_of(components, [&](auto& component) { return component->ownType->IsA(required); })) {
            Attach(required);
        }
    }
}

void SceneObject::Awaken() {
    Service<Lifecycle>().RefreshComponents(*this);
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
    return FindLabelled(typeName);
}

Component* SceneObject::FindLabelled(std::string_view key) const {
    // For "Gun#left" `hash` is 3, giving the class "Gun" and the label "left". Without a '#' it is
    // `npos`, the whole key is the class, and any label will do.
    const std::size_t hash = key.find('#');
    for (const auto& component : components) {
        if (IsOrExtends(component->ownType, key.substr(0, hash)) &&
            (hash == key.npos || component->label == key.substr(hash + 1))) {
            return component.get();
        }
    }
    return nullptr;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->transform->parent = transform;
    // The world pose now depends on another parent, so what was cached is void.
    child->transform->Invalidate();
    return *children.emplace_back(std::move(child));
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    if (transform->parent == nullptr && scene == nullptr) {
        throw std::logic_error(fmt::format("the template '{}' has no place in a scene", name));
    }
    return transform->parent != nullptr ? transform->parent->GetObject().children : scene->roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto slot =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& each) { return each.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*slot);
    siblings.erase(std::next(slot).base());
    transform->parent = nullptr;
    scene = nullptr;
    return self;
}

} // namespace engine
