#pragma once

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"

#include <map>

namespace engine {

/// Owns this run's assets, templates and scene templates. `Assets` is its public face.
class AssetStore {
public:
    AssetFiles& Files() { return files; }
    /// The extension of the file behind an asset path; empty if there is none.
    std::string_view ExtensionOf(std::string_view path) const;
    std::vector<std::string> List(std::string_view folder) const;
    std::vector<std::string> ListOfType(const TypeInfo& type, std::string_view folder);

    /// `place`, if given, is the reference that asked for it.
    Object& Load(std::string_view path, const ReferenceTarget& target, const Data* place = nullptr);
    /// Takes charge of an asset that has no path.
    Object& Keep(std::unique_ptr<Object> asset);
    void Clear() { DropFrom(0); }

    static void RegisterFileType(std::string extension, Assets::FileLoader loader);

private:
    Object& Read(const std::string& path, std::string_view extension);
    Object& ReadDocument(const std::string& path);
    Object& Publish(const std::string& path, std::unique_ptr<Object> loaded);
    void DropFrom(std::size_t first);

    AssetFiles files;
    Documents documents{files};
    std::vector<std::unique_ptr<Object>> owned; ///< In order of loading, so a failed load can be undone.
    std::map<std::string, Ref<Object>, std::less<>> byPath;
};

/// `object` if the target accepts it; or else, for a scene object, the first of its components that it accepts.
Object* FittingPart(Object& object, const ReferenceTarget& target);

} // namespace engine
