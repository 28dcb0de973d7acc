#pragma once

#include "engine/modelling/Solid.h"

#include <string_view>

namespace engine::modelling {

/// A kind of shape that a part can be.
struct Shape {
    std::string_view name;
    std::string_view options; ///< The members that it reads from its part, besides the one of its name.
    /// Makes it, uncoloured, around the origin. `value` is the part's member called `name`.
    Solid (*make)(const Data& value, const Data& part);
};

/// Null if there is none of that name.
const Shape* FindShape(std::string_view name);

} // namespace engine::modelling
