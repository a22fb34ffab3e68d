#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

// Conversions between the engine's value types and Bullet's; the physics layer keeps Bullet types out of
// the headers game code reads.
namespace BulletMath {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline btQuaternion ToBt(Quaternion q) {
    btQuaternion r(q.x, q.y, q.z, q.w);
    // A zero quaternion (never set) reads as no rotation rather than a broken transform.
    return r.length2() > 1e-12 ? r.normalized() : btQuaternion::getIdentity();
}

inline Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

inline btTransform ToBt(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace BulletMath
