/*
 * Converts vectors and rigid poses between the engine's types and Bullet's, component by
 * component, in both directions.
 */
#pragma once

#include "engine/physics/geometry/Shape.h"

#include <LinearMath/btTransform.h>

// Bullet takes no side on handedness, so values pass unchanged.

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const RigidPose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Quat takes w first, btQuaternion last. Normalizing removes the rounding left by Bullet's
    // matrix form.
    return {FromBullet(transform.getOrigin()), Normalized(Quat(q.w(), q.x(), q.y(), q.z()))};
}

} // namespace engine
