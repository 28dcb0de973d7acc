#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationName.h"

namespace TarnwickFPSRuntime::CoreModules {

/// A name together with the hash by which animators know it. Only the hashes are ever compared.
class HashedName {
public:
    static void Describe(engine::TypeBuilder<HashedName>& type);

    const std::string& GetName() const { return name; }
    void SetName(std::string value);
    int GetNameHash() const { return nameHash; }
    operator int() const { return nameHash; }

    bool Equals(engine::AnimationName other) const { return nameHash == other.hash; }
    std::size_t GetHashCode() const { return std::hash<int>()(nameHash); }

    void RegerenateHash() { nameHash = engine::HashName(name); }
    void OnAfterDeserialize() { RegerenateHash(); }
    /// A bare name sets the name and leaves any other field as it is.
    bool ReadShorthand(const engine::Data& data, engine::Reader& reader);

protected:
    explicit HashedName(std::string name) { SetName(std::move(name)); }

private:
    std::string name;
    int nameHash = 0;
};

} // namespace TarnwickFPSRuntime::CoreModules
