#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Starts as the identity. Its constructor takes (w, x, y, z). `a * b` applies `b` first; `q * v` rotates a vector.
using Quat = glm::quat;

/// Applies z (roll), then x (pitch, positive looks down), then y (yaw, positive turns right).
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`, with y as near `up` as it can be. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

Quat Inverse(Quat rotation);
/// The identity for a zero quaternion.
Quat Normalized(Quat rotation);
/// 0..180 degrees.
float Angle(Quat a, Quat b);
bool Approximately(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
