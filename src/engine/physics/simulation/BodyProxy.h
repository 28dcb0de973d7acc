#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/Solid.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

class ColliderProxy;
class JointProxy;
class PhysicsWorld;

/// The physics world's side of a rigid body. Bullet holds it only while it is simulated.
class BodyProxy final : TransformWatcher {
public:
    /// A solid collider, where it lay on the body when Bullet was given its shape.
    struct Part {
        ColliderProxy* collider = nullptr;
        std::shared_ptr<const Solid> solid;
        RigidPose place;
    };

    explicit BodyProxy(RigidBody& owner);

    void Enter();
    void Leave();
    bool IsInWorld() const { return inWorld; }
    bool IsSimulated() const { return inWorld && !owner.isKinematic; }
    void OnKinematicChanged();
    /// Passes mass, drag and constraints on to Bullet.
    void ApplySettings();

    /// Catches up with teleports and with changes to the colliders, which must be fresh.
    void Refresh();
    /// Takes a transform written by someone else as a teleport. True if there was one.
    bool ReadTransform();
    void BeforeStep(float seconds);
    void AfterStep();
    /// Writes the transform, `fraction` of the way through the last step if it interpolates. Parents go first.
    void WriteTransform(float fraction);

    RigidBody& Owner() const { return owner; }
    btRigidBody& Bullet() { return bullet; }
    const RigidPose& Pose() const { return pose; }
    /// Where Bullet's body, whose origin is the centre of mass, lies on the object.
    const RigidPose& MassFrame() const { return massFrame; }
    const std::vector<Part>& Parts() const { return parts; }
    /// How many ancestors it had at the start of the step.
    int Depth() const { return depth; }

    void AddCollider(ColliderProxy& collider) { colliders.push_back(&collider); }
    void RemoveCollider(ColliderProxy& collider) { std::erase(colliders, &collider); }
    void AddJoint(JointProxy& joint) { joints.push_back(&joint); }
    void RemoveJoint(JointProxy& joint) { std::erase(joints, &joint); }
    bool IsJoinedTo(const BodyProxy& other) const;

private:
    void OnTransformChanged() override { transformChanged = true; }
    void Withdraw();
    void Stop();
    RigidPose PlaceOf(const ColliderProxy& collider) const;
    bool PartsAreCurrent() const;
    void RebuildParts();
    btCollisionShape& ComposeParts();
    /// The share of `motion` that it can make from `start`, its offset from where it is, before it is half sunk in.
    float FreeShare(Vec3 start, Vec3 motion) const;

    RigidBody& owner;
    PhysicsWorld& world;
    btSphereShape placeholder{0.5f}; ///< Gives a body without colliders an inertia. It touches nothing.
    btRigidBody bullet{0.0f, nullptr, &placeholder};
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderProxy*> colliders;
    std::vector<Part> parts;
    std::vector<JointProxy*> joints;

    RigidPose pose;
    RigidPose previousPose;
    RigidPose lastShown;   ///< What was last written to the transform.
    RigidPose writtenPose; ///< What the transform read then, or at the last teleport.
    RigidPose massFrame;
    Vec3 stepStart; ///< The centre of mass before the step.
    int depth = 0;
    bool inWorld = false;
    bool transformChanged = true;
    bool heldBack = false; ///< The last step was cut short at a surface.
};

} // namespace engine
