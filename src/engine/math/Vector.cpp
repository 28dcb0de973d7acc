/*
 * Measures angles, splits vectors along a normal and blends directions, with Slerp leaving the
 * turn itself to the quaternion functions.
 */
#include "engine/math/Vector.h"

#include "engine/math/Rotation.h"

namespace engine {

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Angle(Vec3 from, Vec3 to) {
    // Both atan2 arguments carry the same length factor, so the vectors need not be unit length.
    return IsZero(from) || IsZero(to) ? 0.0f : std::atan2(Length(Cross(from, to)), Dot(from, to)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 normal) {
    return IsZero(normal) ? Vec3() : normal * (Dot(v, normal) / SqrLength(normal));
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 direction = Normalized(v);
    // Projecting Up off a nearly vertical vector would leave almost nothing to normalise, so Right
    // takes over there.
    return Normalized(ProjectOnPlane(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Right, direction));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (IsZero(a) || IsZero(b)) {
        return Lerp(a, b, t);
    }
    return Slerp(Quat(), FromToRotation(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

} // namespace engine
