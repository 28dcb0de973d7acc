#pragma once

#include "engine/modelling/Palette.h"
#include "engine/modelling/Solid.h"

namespace engine::modelling {

/// Does to the surface of a part what its "gradient", "faces", "shade", "mottle", "hide" and "show" ask for, in that
/// order.
void Finish(Solid& solid, const Data& part, const ColorNames& names, Seed seed);

} // namespace engine::modelling
