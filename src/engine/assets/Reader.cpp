/*
 * Turns a reference in data into the object it stands for: nothing for null, an asset written
 * inline, an asset path, or a scene object marked with "@". A scene reference is followed from
 * `context`: its path leads to a transform, and then a fitting object or component is picked
 * there. The objects it names must therefore already be in the hierarchy when `Resolve` runs. A
 * scene reference that leads nowhere, or to nothing that fits, is reported at its place in the
 * data.
 */
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"

namespace engine {
namespace {

/// The objects nearest below `scope` from which `path` leads somewhere, followed to its end.
std::vector<Transform*> FindShallowest(Transform& scope, std::string_view path) {
    std::vector<Transform*> found;
    // A level is searched to its end even after a match, so the caller can tell when two objects
    // are equally near. `scope` itself is not a candidate.
    for (std::vector<Transform*> level{&scope}; found.empty() && !level.empty();) {
        std::vector<Transform*> next;
        for (Transform* parent : level) {
            for (int i = 0; i < parent->ChildCount(); ++i) {
                Transform& child = parent->Child(i);
                next.push_back(&child);
                if (path.substr(0, path.find('/')) != child.Name()) {
                    continue;
                }
                // After the step "Body", "Body/Gun" leaves "Gun". For "Gun" alone the offset 4
                // lies past the end, where `substr` would throw, so it is capped at the length.
                const std::string_view rest = path.substr(std::min(path.size(), child.Name().size() + 1));
                if (const Ref<Transform> match = child.Find(rest)) {
                    found.push_back(match.Get());
                }
            }
        }
        level = std::move(next);
    }
    return found;
}

// Searches below `from`, then below its parent, and so on outwards, so the innermost scope with a
// match wins. Two matches at the same depth are an error, not a silent choice.
Transform* FindNearest(Transform& from, std::string_view path, const Data& place) {
    for (Transform* scope = &from; scope != nullptr; scope = scope->Parent().Get()) {
        const std::vector<Transform*> found = FindShallowest(*scope, path);
        if (found.size() > 1) {
            place.Fail(fmt::format("'@{}' could be '{}' or '{}'", path, found[0]->GetObject().Path(),
                                   found[1]->GetObject().Path()));
        }
        if (!found.empty()) {
            return found[0];
        }
    }
    // The root lies below no scope, so it is compared by itself.
    return from.Root().Name() == path ? &from.Root() : nullptr;
}

/// Follows a path that starts with "." or "..".
Transform* FindRelative(Transform* from, std::string_view path) {
    // "../Gun" goes to the parent and then to its Gun. A step that leads nowhere makes `from`
    // null, which ends the walk.
    while (from != nullptr && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step != ".") {
            from = (step == ".." ? from->Parent() : from->Find(step)).Get();
        }
    }
    return from;
}

} // namespace

Object* Reader::Resolve(const Data& data, const ReferenceTarget& target) {
    if (data.IsNull()) {
        return nullptr;
    }
    if (data.IsObject() && (target.assetType != nullptr || data.Find("$type") != nullptr)) {
        const TypeInfo& base = target.assetType != nullptr ? target.assetType() : TypeOf<Asset>();
        // The new `Reader` is not given this one's `context`, in keeping with the rule that assets
        // do not refer to scene objects.
        Object& asset = Service<AssetStore>().Keep(Reader().ReadInline(data, base));
        if (!target.accepts(asset)) {
            data.Fail(fmt::format("{} is not a kind of {}", asset.Type().name, Types::NameOf(target.type)));
        }
        return &asset;
    }
    return Resolve(data.AsString(), data, target);
}

Object* Reader::Resolve(std::string_view reference, const Data& place, const ReferenceTarget& target) {
    if (!reference.starts_with('@')) {
        return &Service<AssetStore>().Load(reference, target, &place);
    }
    if (context == nullptr) {
        place.Fail(fmt::format("'{}' names a scene object, which an asset cannot refer to", reference));
    }

    // "@Body/Gun:Muzzle" has its colon at 9, so the path is the 8 characters "Body/Gun" and the
    // label is "Muzzle". Without a colon the count is huge, and `substr` stops at the end.
    const std::size_t colon = reference.find(':');
    const std::string_view path = reference.substr(1, colon - 1);
    auto pick = [&](const Transform& transform) -> Object* {
        if (colon == std::string_view::npos) {
            return FittingPart(transform.GetObject(), target);
        }
        Component* named = transform.GetObject().FindLabelled(reference.substr(colon + 1));
        return named != nullptr && target.accepts(*named) ? named : nullptr;
    };

    Transform& from = context->GetTransform();
    // "^" starts at the object itself and passes over those with no fitting part. Other paths
    // settle on one object first and fail if it does not fit.
    if (path == "^") {
        for (const Transform* each = &from; each != nullptr; each = each->Parent().Get()) {
            if (Object* found = pick(*each)) {
                return found;
            }
        }
        place.Fail(fmt::format("'{}': nothing from '{}' up has a fitting {}", reference, context->Path(),
                               Types::NameOf(target.type)));
    }

    const Transform* named = path.starts_with('.') ? FindRelative(&from, path) : FindNearest(from, path, place);
    if (named == nullptr) {
        place.Fail(fmt::format("'{}': there is no such object near '{}'", reference, context->Path()));
    }
    Object* found = pick(*named);
    if (found == nullptr) {
        place.Fail(fmt::format("'{}': '{}' has no fitting {}", reference, named->GetObject().Path(),
                               Types::NameOf(target.type)));
    }
    return found;
}

std::unique_ptr<Object> Reader::ReadInline(const Data& data, const TypeInfo& base) {
    const Data* typeName = data.Find("$type");
    // A base that cannot be created itself needs "$type" to choose a class.
    if (typeName == nullptr && base.create == nullptr) {
        data.Fail(fmt::format("'$type' is missing: say which kind of {} this is", base.name));
    }
    const TypeInfo& type = typeName != nullptr ? Types::Resolve(typeName->AsString(), base, *typeName) : base;
    std::unique_ptr<Object> object = type.create();
    // `type.Read` takes an untyped pointer, so it gets the start of the complete object, which
    // need not be where its `Object` part lies.
    type.Read(dynamic_cast<void*>(object.get()), data, *this);
    return object;
}

} // namespace engine
