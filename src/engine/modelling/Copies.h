#pragma once

#include "engine/math/Rotation.h"
#include "engine/modelling/Seed.h"
#include "engine/types/Data.h"

#include <vector>

namespace engine::modelling {

/// Where one copy of a part stands in its group.
struct Copy {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1.0f};
};

/// The copies that a part's "at", "on", "rotate", "scale", "repeat", "scatter", "ring" and "vary" ask for.
std::vector<Copy> CopiesOf(const Data& part, Seed seed);

} // namespace engine::modelling
