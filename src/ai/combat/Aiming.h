#pragma once

#include "engine/Engine.h"

namespace engine {
class Collider;
}

// How a fighter turns to its target, where it aims, and how far it is off.

namespace TarnwickFPSRuntime::AIModules::Combat {

/// One frame's share of a level turn towards `point`. Straight above or below, the point turns nothing.
void TurnTowards(engine::Transform& fighter, engine::Vec3 point);

/// The middle of the target's collider; its position if the collider is missing or switched off.
engine::Vec3 AimPoint(const engine::Transform& target, engine::Ref<engine::Collider> collider);

/// `point`, moved by up to `spread` metres along each of the world's x and y axes.
engine::Vec3 ScatterPoint(engine::Vec3 point, float spread);
/// The unit vector `aim`, bent by a random offset of up to `deviation` (0..1) and normalised again.
engine::Vec3 ScatterDirection(engine::Vec3 aim, float deviation);

} // namespace TarnwickFPSRuntime::AIModules::Combat
