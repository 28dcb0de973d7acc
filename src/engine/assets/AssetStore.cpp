/*
 * Loads assets by path and hands out the same object for as long as it lives. `Load` looks in
 * `byPath` first; failing that, it finds the file's extension and `Read` builds the object from a
 * JSON document or through a registered loader. `Publish` enters the result under its path and
 * passes it to `owned`. That list keeps the order of loading, which is what lets a failed load be
 * undone together with everything it pulled in.
 */
#include "engine/assets/AssetStore.h"

#include "engine/Engine.h"
#include "engine/objects/ObjectBuilder.h"

namespace engine {
namespace {

constexpr std::string_view Json = ".json";

// Made at first use, so file types can be registered during static initialisation in any order.
// `std::less<>` allows lookups by string_view.
std::map<std::string, Assets::FileLoader, std::less<>>& FileLoaders() {
    static std::map<std::string, Assets::FileLoader, std::less<>> loaders;
    return loaders;
}

[[noreturn]] void Fail(const Data* place, const std::string& problem) {
    if (place != nullptr) {
        place->Fail(problem);
    }
    throw DataError(problem);
}

} // namespace

// The object itself goes first, then its components in order, so a reference to a component can
// name the asset of its scene object. Null when nothing fits.
Object* FittingPart(Object& object, const ReferenceTarget& target) {
    if (target.accepts(object)) {
        return &object;
    }
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        for (const auto& component : sceneObject->Components()) {
            if (target.accepts(*component)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

void AssetStore::RegisterFileType(std::string extension, Assets::FileLoader loader) {
    // A second loader for the same extension replaces the first.
    FileLoaders()[std::move(extension)] = loader;
}

std::string_view AssetStore::ExtensionOf(std::string_view path) const {
    // JSON wins over other files of the same path; those follow in the alphabetical order of the
    // map. An empty result means that there is no file.
    if (files.Exists(fmt::format("{}{}", path, Json))) {
        return Json;
    }
    for (const auto& [extension, loader] : FileLoaders()) {
        if (files.Exists(fmt::format("{}{}", path, extension))) {
            return extension;
        }
    }
    return {};
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
    std::vector<std::string> paths;
    for (const std::string& file : files.List(folder)) {
        const std::string extension = std::filesystem::path(file).extension();
        if (extension == Json || FileLoaders().contains(extension)) {
            // "levels/one.json" becomes "levels/one". A path that exists with two known extensions
            // is listed twice.
            paths.push_back(file.substr(0, file.size() - extension.size()));
        }
    }
    return paths;
}

std::vector<std::string> AssetStore::ListOfType(const TypeInfo& type, std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : files.List(folder)) {
        if (file.ends_with(Json)) {
            std::string path = file.substr(0, file.size() - Json.size());
            // Only the document's type name is asked for, and nothing is published. Files of
            // registered types other than JSON are left out.
            if (!Types::FindAll(documents.TypeNameOf(path), &type).empty()) {
                paths.push_back(std::move(path));
            }
        }
    }
    return paths;
}

Object& AssetStore::Load(std::string_view path, const ReferenceTarget& target, const Data* place) {
    const auto known = byPath.find(path);
    // An entry can outlast its object, as after a failed load; its reference is then empty and the
    // file is read again.
    Object* loaded = known != byPath.end() ? known->second.Get() : nullptr;
    if (loaded == nullptr) {
        if (!AssetFiles::StaysInside(path)) {
            Fail(place, fmt::format("the path '{}' leaves the asset root", path));
        }
        const std::string_view extension = ExtensionOf(path);
        if (extension.empty()) {
            Fail(place, fmt::format("there is no asset '{}'", path));
        }
        loaded = &Read(std::string(path), extension);
    }
    // Checked on every request, since a known asset may be asked for as another type. A misfit
    // leaves it loaded.
    Object* part = FittingPart(*loaded, target);
    if (part == nullptr) {
        Fail(place, fmt::format("the asset '{}' is no {}", path, Types::NameOf(target.type)));
    }
    return *part;
}

Object& AssetStore::Read(const std::string& path, std::string_view extension) {
    const std::string file = path + std::string(extension);
    // Assets that this one refers to are loaded while it is being read and land behind this mark.
    const std::size_t countBefore = owned.size();
    try {
        return extension == Json ? ReadDocument(path)
                                 : Publish(path, FileLoaders().find(extension)->second(files.Read(file)));
    } catch (const std::exception& error) {
        // Drops the nested assets too, as they may already refer to the one that failed.
        DropFrom(countBefore);
        documents.Forget();
        // A data error from a document keeps its own text; other errors get the file name put in
        // front.
        const bool namesPlace = extension == Json && dynamic_cast<const DataError*>(&error) != nullptr;
        throw DataError(namesPlace ? error.what() : fmt::format("{}: {}", file, error.what()));
    }
}

// An asset is published before its fields are read, so that assets may refer to each other in a circle.
Object& AssetStore::ReadDocument(const std::string& path) {
    const Data document = documents.Load(path);
    // A document with a type name is a single asset; one without is built by `ObjectBuilder`, in
    // two steps so that the root can be published between them.
    if (const Data* typeName = document.Find("$type")) {
        const TypeInfo& type = Types::Resolve(typeName->AsString(), TypeOf<Asset>(), *typeName);
        Object& asset = Publish(path, type.create());
        Reader reader;
        // The cast gives the address of the complete object, which can differ from that of its
        // `Object` base.
        type.Read(dynamic_cast<void*>(&asset), document, reader);
        return asset;
    }
    ObjectBuilder builder;
    Object& root = Publish(path, builder.BuildShape(document, path));
    builder.ReadFields();
    return root;
}

Object& AssetStore::Publish(const std::string& path, std::unique_ptr<Object> loaded) {
    // A loaded object that is no `Asset`, such as a scene object, is still found by path but
    // carries none itself.
    if (auto* asset = dynamic_cast<Asset*>(loaded.get())) {
        asset->path = path;
        // "items/sword" is named "sword". Without a slash, npos + 1 wraps to 0 and the whole path
        // is the name.
        asset->name = path.substr(path.rfind('/') + 1);
    }
    // Must come before `Keep`, which empties `loaded`.
    byPath[path] = loaded.get();
    return Keep(std::move(loaded));
}

Object& AssetStore::Keep(std::unique_ptr<Object> asset) {
    // The list may move its pointers as it grows, but the objects stay put, so returned references
    // hold.
    return *owned.emplace_back(std::move(asset));
}

void AssetStore::DropFrom(std::size_t first) {
    while (owned.size() > first) {
        // Goes from newest to oldest and takes each object off the list before its destructor
        // runs, so the list is in order even if that destructor leads back here.
        const std::unique_ptr<Object> last = std::move(owned.back());
        owned.pop_back();
    }
}

} // namespace engine
