/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, without any
 * change of axes or scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace vantorq::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    // Here w comes first, whereas Bullet's constructor takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// The offset is along the world's axes; the pose's rotation does not turn it.
inline btTransform Shifted(const btTransform& pose, Vec3 offset) {
    return btTransform(pose.getBasis(), pose.getOrigin() + ToBullet(offset));
}

}  // namespace vantorq::physics
