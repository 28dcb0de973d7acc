#pragma once

#include "engine/types/TypeInfo.h"

#include <string>
#include <utility>

// Where editing tools list the classes. A class's menu entry is its own: one that a base carries does not offer the
// derived class.

namespace engine {

/// The add-component menu path under which tools offer a component; nothing at run time reads it.
struct ComponentMenuAttribute final : Attribute {
    explicit ComponentMenuAttribute(std::string path) : Path(std::move(path)) {}

    std::string Path;
};

/// The menu path from which tools create a data asset, and the file name they suggest; nothing at run time reads it.
struct AssetMenuAttribute final : Attribute {
    explicit AssetMenuAttribute(std::string path, std::string fileName = {})
        : Path(std::move(path)), FileName(std::move(fileName)) {}

    std::string Path;
    std::string FileName; ///< Empty leaves the name to the tool.
};

/// The attribute of class `A` that `type` carries itself, not through a base; or null.
template <class A>
const A* OwnAttribute(const TypeInfo& type) {
    for (const auto& attribute : type.attributes) {
        if (const auto* match = dynamic_cast<const A*>(attribute.get())) {
            return match;
        }
    }
    return nullptr;
}

} // namespace engine
