/*
 * Turns a fighter and blurs its aim with functions that keep no state between calls, so the caller
 * turns it again each frame and draws a new scatter for each shot.
 */
#include "ai/combat/Aiming.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules::Combat {

namespace {

constexpr float TurnRate = 5.0f; ///< The share of the remaining angle, per second.

} // namespace

void TurnTowards(Transform& fighter, Vec3 point) {
    const Vec3 way = Flattened(point - fighter.Position());
    if (!IsZero(way)) {
        // At 0.02 s a frame the share is 0.1: a gap of 90° shrinks by 9°, the next by 8.1°, so the
        // turn slows as it closes.
        fighter.SetRotation(Slerp(fighter.Rotation(), LookRotation(way), Time::Delta() * TurnRate));
    }
}

Vec3 AimPoint(const Transform& target, Ref<Collider> collider) {
    return collider && collider->IsActiveAndEnabled() ? collider->GetBounds().Center() : target.Position();
}

Vec3 ScatterPoint(Vec3 point, float spread) {
    point.x += Random().Range(-spread, spread);
    point.y += Random().Range(-spread, spread);
    return point;
}

Vec3 ScatterDirection(Vec3 aim, float deviation) {
    return Normalized(aim + Random().InsideUnitSphere() * deviation);
}

} // namespace TarnwickFPSRuntime::AIModules::Combat
