/*
 * Adds one shot's kick to the Euler angles that the caller keeps between shots. The upward part is
 * a fixed amount, the sideways part comes from the source that the mode selects, and both totals
 * are clamped. The caller also holds the place in the side pattern, so firing changes nothing in
 * this object.
 */
#include "weapons/recoil/CameraRecoil.h"

#include "engine/animation/shakes/CameraShaker.h"
#include "weapons/recoil/RecoilPattern.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem {

// The shaker is not among the fields, so it has to come from a constructor or SetShaker.
void CameraRecoil::Describe(TypeBuilder<CameraRecoil>& type) {
    type.Field("upForce", &CameraRecoil::upForce)
        .Field("upForceLimit", &CameraRecoil::upForceLimit)
        .Field("sideForceMode", &CameraRecoil::sideForceMode)
        .Field("sideForce", &CameraRecoil::sideForce)
        .Field("loopSidePattern", &CameraRecoil::loopSidePattern)
        .Field("sidePattern", &CameraRecoil::sidePattern)
        .Field("sideForceRange", &CameraRecoil::sideForceRange)
        .Field("sideForceLimit", &CameraRecoil::sideForceLimit)
        .Field("shakeForce", &CameraRecoil::shakeForce)
        .Field("snappinessUp", &CameraRecoil::snappinessUp)
        .Field("snappinessBack", &CameraRecoil::snappinessBack)
        .Field("additionShake", &CameraRecoil::additionShake)
        .Field("shakeSettings", &CameraRecoil::shakeSettings);
}

// Passing a shaker does not start shakes by itself, because additionShake stays false until it is
// set.
CameraRecoil::CameraRecoil(float upForce, float sideForce, Vec2 shakeForce, float snappiness, float returnSpeed,
                           Shaker shaker)
    : upForce(upForce),
      sideForceMode(SideForceMode::Static),
      sideForce(sideForce),
      shakeForce(shakeForce),
      snappinessUp(snappiness),
      snappinessBack(returnSpeed),
      shaker(shaker) {}

CameraRecoil::CameraRecoil(float upForce, std::vector<float> sideForcePattern, bool loopSidePattern, Vec2 shakeForce,
                           float snappinessUp, float snappinessBack, Shaker shaker)
    : upForce(upForce),
      sideForceMode(SideForceMode::Pattern),
      loopSidePattern(loopSidePattern),
      sidePattern(std::move(sideForcePattern)),
      shakeForce(shakeForce),
      snappinessUp(snappinessUp),
      snappinessBack(snappinessBack),
      shaker(shaker) {}

// The mode is left at its default, Random, which is the one that reads the range.
CameraRecoil::CameraRecoil(float upForce, Vec2 sideForceRange, Vec2 shakeForce, float snappinessUp,
                           float snappinessBack, Shaker shaker)
    : upForce(upForce),
      sideForceRange(sideForceRange),
      shakeForce(shakeForce),
      snappinessUp(snappinessUp),
      snappinessBack(snappinessBack),
      shaker(shaker) {}

void CameraRecoil::MoveNext(int& index, Vec3& vector) const {
    // Up is negative x, so the limits swap places and the defaults allow -20 to 0. From -19, a
    // kick of 2 would reach -21 and is held at -20.
    vector.x = Clamp(vector.x - upForce, -upForceLimit.y, upForceLimit.x);
    vector.y = Clamp(vector.y + NextSideForce(index), sideForceLimit.x, sideForceLimit.y);
    if (additionShake && shaker) {
        shaker->RegisterShake(Shake::Bounce(shakeSettings));
    }
}

float CameraRecoil::NextSideForce(int& index) const {
    using enum RecoilPattern::Iteration;
    switch (sideForceMode) {
    case SideForceMode::Static: return sideForce;
    // Only this mode moves the index. An empty pattern gives no sideways kick and leaves the index
    // alone.
    case SideForceMode::Pattern: return RecoilPattern::Fetch(sidePattern, loopSidePattern ? Loop : Pass, index);
    // The enumerator Random, brought in by the using enum above, hides the engine's Random, hence
    // the qualifier.
    case SideForceMode::Random: return engine::Random().Range(sideForceRange.x, sideForceRange.y);
    }
    return 0.0f;
}

} // namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem
