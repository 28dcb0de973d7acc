#pragma once

#include "engine/assets/AssetFiles.h"
#include "engine/types/Data.h"

#include <map>

namespace engine {

/// Reads JSON assets and works out their "$params", "$extends", "$with" and "$overrides", so that what comes out can
/// be read top to bottom. docs/data.md has the rules.
class Documents {
public:
    explicit Documents(const AssetFiles& files) : files(files) {}

    Data Load(std::string_view path);
    /// The "$type" of a file or of what it extends; empty for a template or a scene.
    const std::string& TypeNameOf(const std::string& path);
    /// Drops what has been read, so that a mended file is seen.
    void Forget();

    /// The name of an object in a scene or template: its own, or that of the file it extends.
    static std::string ObjectName(const Data& object, std::string_view fallback = "Object");

private:
    /// The files being expanded, outermost first.
    using Chain = std::vector<std::string>;

    Data Parse(std::string_view path) const;
    const Data& Shared(const Data& reference);
    Data ExpandFile(Data document, std::string_view path, const Data* arguments, Chain& chain);
    void Expand(Data& node, Chain& chain);
    void Extend(Data& node, Chain& chain);

    static void BindParameters(Data& document, const Data* arguments, const Chain& chain);
    /// The error for an argument that no file of `chain`, from the one that it was given to, declares.
    static std::string NoParameter(const Data& argument, const Chain& chain);
    static void Substitute(Data& node, const Data& parameters);
    static void Merge(Data& base, const Data& change);
    static void MergeObject(Data& base, const Data& change);
    static void Override(Data& object, std::string_view path, const Data& change);
    static Data* FindMember(Data& object, std::string_view key);
    static void SetMember(Data& object, Data member);
    static std::optional<Data> TakeMember(Data& object, std::string_view key);

    const AssetFiles& files;
    std::map<std::string, Data, std::less<>> sharedFiles; ///< Those that others extend.
    std::map<std::string, std::string, std::less<>> typeNames;
};

} // namespace engine
