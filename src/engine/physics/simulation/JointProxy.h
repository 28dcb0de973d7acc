#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/geometry/Shape.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class PhysicsWorld;

/// The physics world's side of a joint. Bullet holds a constraint for it only while one of its bodies is simulated.
class JointProxy {
public:
    /// Takes the present pose as the joint's rest pose.
    explicit JointProxy(Joint& owner);
    ~JointProxy();

    void BeforeStep();
    /// Drops the constraint. The next step makes another if it is still needed.
    void Detach();
    bool Holds(const BodyProxy& body) const { return ends[0].attached == &body || ends[1].attached == &body; }

private:
    struct End {
        Ref<RigidBody> body;
        RigidPose frame; ///< The pivot in the body's space, scale aside, with x along the joint's axis.
        BodyProxy* attached = nullptr;
    };

    bool IsNeeded() const;
    void Attach();

    Joint& owner;
    PhysicsWorld& world;
    std::array<End, 2> ends; ///< Its own body, then the connected one.
    bool heldByWorld = false;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

} // namespace engine
