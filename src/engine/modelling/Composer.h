#pragma once

#include "engine/modelling/Solid.h"

namespace engine::modelling {

/// Builds what a recipe in the notation of docs/models.md describes; the same recipe always gives the same model.
/// Throws a `DataError` that names the place of a mistake.
Solid Compose(const Mesh::Recipe& recipe);

} // namespace engine::modelling
