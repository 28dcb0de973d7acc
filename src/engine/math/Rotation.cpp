/*
 * Builds, converts and blends rotations, taking and returning angles in degrees and handing
 * radians to glm. `FromEuler` and `ToEuler` share one axis order and must change together.
 * Zero-length directions give the identity instead of a division by zero.
 */
#include "engine/math/Rotation.h"

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned forward axis. It is never negative, so pitch lies within
    // 90 degrees of level until `wrap` makes, say, -30 into 330.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const double pitch = std::atan2(-axes[2].y, level);
    // Straight up or down, yaw and roll turn about the same axis; all of it counts as yaw.
    const bool vertical = level < 1e-5;
    // A vertical forward axis has no heading, so yaw is read from the turned right axis instead.
    const double yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = vertical ? 0.0 : std::atan2(axes[0].y, axes[1].y);

    auto wrap = [](double radians) {
        const auto degrees = static_cast<float>(glm::degrees(radians));
        // Rounding must not turn an angle of zero into one just short of 360.
        return std::abs(degrees) < 1e-4f ? 0.0f : Repeat(degrees, 360.0f);
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? Quat() : glm::angleAxis(degrees * DegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (IsZero(z)) {
        return {};
    }
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `x` vanishes when `forward` runs along `up`; the shortest turn then stands in, with no say
    // over roll.
    return IsZero(x) ? FromToRotation(Axis::Forward, z) : Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Parallel and opposite directions have no cross product. For opposite ones any perpendicular
    // axis serves for the half turn; for parallel ones the angle is 0.
    return AngleAxis(Angle(from, to), IsZero(axis) ? Perpendicular(from) : axis);
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for unit quaternions.
    return glm::conjugate(rotation);
}

Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way, at most 180 degrees.
    return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

bool Approximately(Quat a, Quat b) {
    // The dot product is the cosine of half the angle, so this allows roughly 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Flips `b` when the dot product is negative, so the blend takes the shorter way.
    return Normalized(a * (1.0f - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) {
    return Normalized(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, it moves a third of the way. The test for 0
    // prevents a division by zero when the limit is negative.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns apply scale first, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

} // namespace engine
