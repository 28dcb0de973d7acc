#pragma once

#include "engine/math/Scalar.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Vectors start as zero, matrices as the
// identity. Nothing here turns degenerate input into NaN, which is why these are used in place of glm's own.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
} // namespace Axis

/// Vectors closer than this are equal, and shorter ones have no direction.
inline constexpr float VectorEpsilon = 1e-5f;

template <int N>
using VecN = glm::vec<N, float>;

template <int N>
float Dot(VecN<N> a, VecN<N> b) {
    return glm::dot(a, b);
}
template <int N>
float SqrLength(VecN<N> v) {
    return glm::dot(v, v);
}
template <int N>
float Length(VecN<N> v) {
    return glm::length(v);
}
template <int N>
float Distance(VecN<N> a, VecN<N> b) {
    return glm::distance(a, b);
}
/// Equal within `VectorEpsilon`; `==` is exact.
template <int N>
bool Approximately(VecN<N> a, VecN<N> b) {
    return SqrLength(a - b) < VectorEpsilon * VectorEpsilon;
}
template <int N>
bool IsZero(VecN<N> v) {
    return Approximately(v, VecN<N>(0.0f));
}
/// Zero stays zero.
template <int N>
VecN<N> Normalized(VecN<N> v) {
    const float length = Length(v);
    return length > VectorEpsilon ? v / length : VecN<N>(0.0f);
}
template <int N>
VecN<N> ClampLength(VecN<N> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
template <int N>
VecN<N> LerpUnclamped(VecN<N> a, VecN<N> b, float t) {
    return a + (b - a) * t;
}
template <int N>
VecN<N> Lerp(VecN<N> a, VecN<N> b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
template <int N>
VecN<N> MoveTowards(VecN<N> current, VecN<N> target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance == 0.0f || distance <= maxDistance ? target
                                                       : current + (target - current) * (maxDistance / distance);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The vector without its height.
inline Vec3 Flattened(Vec3 v) {
    return {v.x, 0.0f, v.z};
}
bool IsFinite(Vec3 v);
/// 0..180 degrees; 0 if either is zero.
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn about `axis` is clockwise, seen from the axis' tip.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The part of `v` along `normal`; zero for a zero normal.
Vec3 Project(Vec3 v, Vec3 normal);
/// `v` without its part along `normal`; `v` itself for a zero normal.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);

} // namespace engine
