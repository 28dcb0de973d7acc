/*
 * Builds object hierarchies in two passes, without putting them in a scene or running hooks. The
 * first makes the objects and attaches their components, noting each component's data in `unread`
 * or, for a copy, pairing source and copy in the Copier. The second fills in the fields. From data
 * the caller runs BuildShape and then ReadFields; Copy does both passes itself.
 */
#include "engine/objects/ObjectBuilder.h"

#include "engine/Engine.h"
#include "engine/assets/Documents.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
void ReadIfGiven(T& value, const Data& object, std::string_view key) {
    // A missing key leaves the value as it was, so the caller's initial value serves as the
    // default.
    if (const Data* member = object.Find(key)) {
        ReadPlain(value, *member);
    }
}

void AllowObjectFields(const Data& data, std::string_view hint = {}) {
    data.AllowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"}, hint);
}

void ReadPose(Transform& transform, const Data& data) {
    Vec3 position;
    Quat rotation;
    // Starts at one, so that an object whose data gives no "scale" is not shrunk to nothing.
    Vec3 scale(1.0f);
    ReadIfGiven(position, data, "position");
    ReadIfGiven(rotation, data, "rotation");
    ReadIfGiven(scale, data, "scale");
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

} // namespace

std::unique_ptr<SceneObject> ObjectBuilder::BuildShape(const Data& document, std::string_view path) {
    if (document.Find("objects") == nullptr) {
        // Most often, a field of another kind of asset here is one whose "$type" was left out.
        AllowObjectFields(document, " (a file without \"$type\" is read as an object)");
        return BuildObject(document, path);
    }
    document.AllowOnly({"objects"});
    // This object is only a holder; Lifecycle::OpenScene takes the children out of such a holder
    // and makes them the scene's roots.
    auto scene = std::make_unique<SceneObject>(Documents::ObjectName(document, path));
    for (const Data& root : document["objects"].Items()) {
        scene->Adopt(BuildObject(root, "Object"));
    }
    return scene;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildObject(const Data& data, std::string_view fallbackName) {
    AllowObjectFields(data);
    auto object = std::make_unique<SceneObject>(Documents::ObjectName(data, fallbackName));
    ReadIfGiven(object->tag, data, "tag");
    ReadIfGiven(object->activeSelf, data, "active");
    ReadPose(object->GetTransform(), data);
    if (const Data* layer = data.Find("layer")) {
        object->layer = Layers::Read(*layer);
    }
    if (const Data* components = data.Find("components")) {
        BuildComponents(*object, *components);
    }
    if (const Data* children = data.Find("children")) {
        for (const Data& child : children->Items()) {
            object->Adopt(BuildObject(child, "Object"));
        }
    }
    return object;
}

void ObjectBuilder::BuildComponents(SceneObject& object, const Data& components) {
    for (const Data& fields : components.Members()) {
        const std::string& key = fields.Key();
        // Text after '#' becomes the component's label, which lets keys for one type differ:
        // "Door#left" gives type "Door" and label "left". Without a '#' the position is npos, and
        // substr(0, npos) is the whole key.
        const std::size_t hash = key.find('#');
        const TypeInfo& type = Types::Resolve(key.substr(0, hash), TypeOf<Component>(), fields);
        if (&type == &TypeOf<Transform>()) {
            fields.Fail("an object's pose is given by its \"position\", \"rotation\" and \"scale\"");
        }
        // A null entry has its type looked up but attaches nothing.
        if (!fields.IsNull()) {
            unread.emplace_back(&object.AttachAlone(type, hash != key.npos ? key.substr(hash + 1) : ""), &fields);
        }
    }

    // Components that the listed ones require and the data leaves out go before them.
    const std::size_t listed = object.components.size();
    // `listed` is fixed before the loop, because AttachRequirements may append to the vector being
    // walked.
    for (std::size_t i = 1; i < listed; ++i) {
        object.AttachRequirements(*object.components[i]->ownType);
    }
    // Moves the appended components ahead of the listed ones, while the transform keeps index 0.
    // If A needs R, [transform, A, B, R] with `listed` = 3 becomes [transform, R, A, B].
    std::rotate(object.components.begin() + 1, object.components.begin() + listed, object.components.end());
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, fields] : unread) {
        Reader reader(component->object);
        // dynamic_cast to void* gives the address of the complete derived object, wherever its
        // Component part lies within it.
        component->ownType->Read(dynamic_cast<void*>(component), *fields, reader);
    }
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& source, Copier& copier) {
    std::unique_ptr<SceneObject> copy = CopyShape(source, copier);
    // Waits until the whole shape is paired, so that a reference from the first child to the last
    // can already be matched to its copy.
    CopyFields(*copy, source, copier);
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyShape(const SceneObject& source, Copier& copier) {
    auto copy = std::make_unique<SceneObject>(source.name);
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->activeSelf = source.activeSelf;
    copy->transform->SetLocalPosition(source.transform->LocalPosition());
    copy->transform->SetLocalRotation(source.transform->LocalRotation());
    copy->transform->SetLocalScale(source.transform->LocalScale());
    copier.Pair(source, *copy);
    for (const auto& component : source.components) {
        // The new object already has a transform, so that one is paired with the source's instead
        // of a second being attached.
        const bool isTransform = component.get() == source.transform;
        copier.Pair(*component,
                    isTransform ? *copy->transform : copy->AttachAlone(*component->ownType, component->label));
    }
    for (const auto& child : source.children) {
        copy->Adopt(CopyShape(*child, copier));
    }
    return copy;
}

void ObjectBuilder::CopyFields(SceneObject& copy, const SceneObject& source, Copier& copier) {
    // Source and copy are matched by index, so CopyShape must keep components and children in
    // source order. Index 0, the transform, is left out because CopyShape has already set its
    // pose.
    for (std::size_t i = 1; i < source.components.size(); ++i) {
        Component* original = source.components[i].get();
        original->ownType->Copy(dynamic_cast<void*>(copy.components[i].get()), dynamic_cast<void*>(original), copier);
    }
    for (std::size_t i = 0; i < source.children.size(); ++i) {
        CopyFields(*copy.children[i], *source.children[i], copier);
    }
}

} // namespace engine
