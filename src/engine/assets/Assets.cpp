/*
 * Passes the static calls of `Assets` on to the run's `AssetStore`. Registering a file type goes
 * to a static function instead, so it needs no store.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/RunState.h"

namespace engine {

// A path names an asset best; one without a path goes by its name, if it has one.
std::string Asset::DebugName() const {
    if (!path.empty()) {
        return path;
    }
    return name.empty() ? Object::DebugName() : name;
}

// `Find` relies on this to return empty where `Load` would throw.
bool Assets::Exists(std::string_view path) {
    return !Service<AssetStore>().ExtensionOf(path).empty();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    return Service<AssetStore>().List(folder);
}

std::string Assets::ReadFile(std::string_view file) {
    return Service<AssetStore>().Files().Read(file);
}

void Assets::RegisterFileType(std::string extension, FileLoader loader) {
    AssetStore::RegisterFileType(std::move(extension), loader);
}

Object& Assets::Load(std::string_view path, const ReferenceTarget& target) {
    return Service<AssetStore>().Load(path, target);
}

std::vector<std::string> Assets::ListOfType(const TypeInfo& type, std::string_view folder) {
    return Service<AssetStore>().ListOfType(type, folder);
}

} // namespace engine
