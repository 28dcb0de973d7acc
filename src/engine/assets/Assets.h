#pragma once

#include "engine/assets/Asset.h"
#include "engine/types/Codec.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The one door to the game's data. Paths lie below the asset root, use "/" and have no extension. An asset is loaded
/// once and lasts for the run. A load that fails throws a `DataError` and leaves nothing behind.
class Assets {
public:
    /// Makes an asset from the bytes of a file, or throws an exception that says what is wrong with them.
    using FileLoader = std::unique_ptr<Asset> (*)(std::string_view bytes);

    /// A data asset, a file such as a picture, or a template: as `SceneObject` or as a component of its root.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return dynamic_cast<T*>(&Load(path, ReferenceTo<T>()));
    }
    /// Like `Load`, but empty if there is no such file.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return Exists(path) ? Load<T>(path) : nullptr;
    }
    /// Every data asset of class `T` in `folder` and below it, in order of path.
    template <std::derived_from<Asset> T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder = "") {
        std::vector<Ref<T>> found;
        for (const std::string& path : ListOfType(TypeOf<T>(), folder)) {
            found.push_back(Load<T>(path));
        }
        return found;
    }

    static bool Exists(std::string_view path);
    /// The path of every loadable file in `folder` and below it, in order. Scenes are among them.
    static std::vector<std::string> List(std::string_view folder = "");
    /// The bytes of a file, named with its extension.
    static std::string ReadFile(std::string_view file);

    /// Teaches the loader a file extension, such as ".png". Lasts for the process.
    static void RegisterFileType(std::string extension, FileLoader loader);

    /// A copy of an asset's stored fields, owned by the caller.
    template <std::derived_from<Asset> T>
    static std::unique_ptr<T> Clone(T& source) {
        std::unique_ptr<T> copy(dynamic_cast<T*>(Copier().Clone(source).release()));
        copy->SetName(source.Name());
        return copy;
    }

private:
    static Object& Load(std::string_view path, const ReferenceTarget& target);
    static std::vector<std::string> ListOfType(const TypeInfo& type, std::string_view folder);
};

} // namespace engine
