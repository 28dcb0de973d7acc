#pragma once

#include "engine/base/Object.h"

#include <string>

namespace engine {

/// Shared data that is not part of a scene: a level, an item, a mesh, a sound. Assets compare by identity.
class Asset : public Object {
public:
    /// Its path below the asset root, without extension; empty for one made in code or written inside another file.
    const std::string& Path() const { return path; }
    /// The last part of its path, unless it has been given another.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    std::string DebugName() const override;

private:
    friend class AssetStore;

    std::string path;
    std::string name;
};

} // namespace engine
