#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <span>

namespace engine {

/// Where a cast met a collider. A miss is all zero and tests false.
struct Hit {
    Ref<Collider> collider;
    Ref<RigidBody> body;      ///< The collider's rigid body, if it has one.
    Ref<Transform> transform; ///< That of `body`, or else of the collider.
    Vec3 point;
    Vec3 normal;           ///< Out of the collider.
    float distance = 0.0f; ///< How far the cast had travelled.

    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct ContactPoint {
    Vec3 point;  ///< On the other collider's surface.
    Vec3 normal; ///< Out of the other collider.
    Ref<Collider> otherCollider;
};

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> ownCollider;
    Ref<Collider> collider;   ///< The other one.
    Ref<RigidBody> body;      ///< The other one's rigid body, if it has one.
    Ref<Transform> transform; ///< That of `body`, or else of `collider`.
    Vec3 relativeVelocity;    ///< The other's velocity less its own, before the impact.
    /// At least one, except when the touch has ended. Good only during the call.
    std::span<const ContactPoint> contacts;
};

/// A component inherits this to hear what the colliders on its object touch, and those of its object's rigid body.
/// It is called after each physics step, even while disabled. Solid colliders report when one of them is simulated;
/// triggers report when either side has a rigid body of any kind or is a character body. Switching a collider off
/// ends its touches without an exit, and switching it on again is a fresh enter.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// In each later step while the touch lasts.
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// Both sides hear of it, the trigger and whatever is in it.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Inside `CharacterBody::Move`, once for each collider that the move ran into, for up to eight of them.
    virtual void OnCharacterHit(const Hit&) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
