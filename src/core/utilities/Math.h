#pragma once

#include "core/utilities/ClipPlanePoints.h"
#include "core/values/RangedFloat.h"
#include "engine/Engine.h"

#include <bit>
#include <span>

namespace engine {
class Camera;
struct Hit;
} // namespace engine

/// The framework's numeric helpers. Angles are in degrees. A `Vec2` range runs from x to y, both included.

namespace TarnwickFPSRuntime::CoreModules::Math {

// Ranges.

inline float Clamp(float value, engine::Vec2 range) {
    return engine::Clamp(value, range.x, range.y);
}
inline float Clamp(float value, const RangedFloat& range) {
    return engine::Clamp(value, range.GetMin(), range.GetMax());
}
template <class T>
constexpr bool InRange(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return min <= value && value <= max;
}
inline bool InRange(float value, engine::Vec2 range) {
    return InRange(value, range.x, range.y);
}
/// Beyond one end, by however much, gives the other end.
template <class T>
constexpr T Loop(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? max : value > max ? min : value;
}

// Numbers.

/// Closer than `tolerance`, strictly.
inline bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) < tolerance;
}
/// `value` as a percentage of `maxValue`; 0 if that is 0.
float GetPersent(float value, float maxValue);
/// Exact, with halves rounded to even. Throws `std::domain_error` for a `maxValue` of 0, and `std::overflow_error`.
int GetPersent(int value, int maxValue);
/// The nearest multiple of 1 / `part`, halves to even; `value` itself if `part` is 0.
float AllocatePart(float value, float part);
/// Whether `x` is a multiple of `n`.
constexpr bool IsDivisble(int x, int n) {
    return n == 0 ? x == 0 : n == -1 || x % n == 0;
}
constexpr int GetSettedBitCount(std::int64_t value) {
    return std::popcount(static_cast<std::uint64_t>(value));
}

// Angles.

/// Takes whole turns off until the angle lies in -360..360, then clamps.
float ClampAngle(float angle, float min, float max);
/// Brings each angle towards -180..180 by one turn at most.
engine::Vec3 NormalizeAngle(engine::Vec3 eulerAngle);
/// Clamps the pitch. The result has w = 1 and is not normalised; a half turn (w = 0) comes back as it is.
engine::Quat ClampRotation(engine::Quat q, float min, float max);

// Points.

using Points = std::span<const engine::Vec3>;
using Transforms = std::span<const engine::Ref<engine::Transform>>;

/// From the first to the second.
inline engine::Vec3 Difference(engine::Vec3 vector, engine::Vec3 otherVector) {
    return otherVector - vector;
}
/// Without regard to height.
inline float Distance2D(engine::Vec3 a, engine::Vec3 b) {
    return engine::Length(engine::Flattened(b - a));
}
/// The mean; zero for none.
engine::Vec3 CenterOfVectors(Points points);
engine::Vec3 CenterOfVectors(Transforms points);
/// The mean at height 0.
engine::Vec3 HorizontalCenterOfVectors(Points points);
engine::Vec3 HorizontalCenterOfVectors(Transforms points);
/// The first of the nearest; zero, or empty, for none.
engine::Vec3 GetNearestVector(engine::Vec3 center, Points vectors);
engine::Ref<engine::Transform> GetNearestTransform(engine::Vec3 center, Transforms transforms);

// Draws from the game's generator.

/// At the height of `center`.
engine::Vec3 RandomPositionInCircle(engine::Vec3 center, float radius);
/// `length` runs along z, `weight` along x.
engine::Vec3 RandomPositionInRectangle(engine::Vec3 center, float length, float weight);
/// In [min, max], at least `tollerance` from `value`; failing that, the end farthest from it. With no tolerance,
/// `value`.
float RandomValue(float value, float min, float max, float tollerance);
/// In [min, max) and not `value`; `min` if there is no choice.
int RandomValue(int value, int min, int max);

// The scene.

/// Switches the direct children only.
void SetActiveChildren(engine::SceneObject& object, bool value);
/// A walkable point near a random one within `maxDistance`; `center` if there is none.
engine::Vec3 GetRandomDestination(engine::Vec3 center, float maxDistance);
/// The near plane as if the camera stood at `pos`, widened by the fraction `clipPlaneMargin`.
ClipPlanePoints NearClipPlanePoints(const engine::Camera& camera, engine::Vec3 pos, float clipPlaneMargin);
/// Casts a ray at each corner, the lower ones first, and stops at the first that hits a solid collider.
bool CullingRayCast(engine::Vec3 from, const ClipPlanePoints& to, engine::Hit& hitInfo, float distance,
                    engine::LayerMask cullingLayer);

} // namespace TarnwickFPSRuntime::CoreModules::Math
