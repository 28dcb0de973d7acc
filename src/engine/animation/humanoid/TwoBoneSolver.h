#pragma once

#include "engine/Engine.h"

namespace engine {

/// Turns `upper` and `lower` so that `tip` lies at `target`, or as near as the limb reaches. The joint keeps to the
/// side to which it is bent; a straight limb bends towards `bendHint`, a direction in the world.
void SolveTwoBones(Transform& upper, Transform& lower, const Transform& tip, Vec3 target, Vec3 bendHint);

} // namespace engine
