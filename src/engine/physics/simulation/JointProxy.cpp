/*
 * Keeps a Bullet constraint in the world for as long as a joint needs one. The constructor records
 * the pivot in the space of each end, and this rest pose outlives any constraint. Before each step
 * a missing constraint is built from it if the bodies call for one; `Detach` drops it and leaves
 * the rest pose for the next.
 */
#include "engine/physics/simulation/JointProxy.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

/// Bullet's angles are Euler angles, which lock up as the middle one nears a right angle.
constexpr float MaxSwing = 80.0f;
constexpr int SolverIterations = 20;
// Bullet numbers a constraint's axes 0 to 2 for shifts and 3 to 5 for turns.
constexpr int FirstAngularAxis = 3;

} // namespace

JointProxy::JointProxy(Joint& owner) : owner(owner), world(Service<PhysicsWorld>()) {
    const Transform& transform = owner.GetTransform();
    ends[0].body = owner.GetComponent<RigidBody>();
    ends[1].body = owner.connectedBody;
    if (!ends[1].body && transform.Parent()) {
        ends[1].body = transform.Parent()->GetComponentInParent<RigidBody>();
    }
    // Remembered so that a connected body which goes missing later ends the joint, instead of
    // leaving it pinned to the world.
    heldByWorld = !ends[1].body;

    const RigidPose pivot{transform.TransformPoint(owner.anchor),
                          transform.Rotation() * FromToRotation(Axis::Right, owner.axis)};
    for (End& end : ends) {
        end.frame = pivot;
        if (end.body) {
            const Transform& space = end.body->GetTransform();
            end.frame = {space.InverseTransformPoint(pivot.position), Inverse(space.Rotation()) * pivot.rotation};
        }
    }
}

// Defined here because deleting the constraint needs its full type, which the header only
// declares.
JointProxy::~JointProxy() = default;

void JointProxy::BeforeStep() {
    if (!constraint) {
        if (!IsNeeded()) {
            return;
        }
        Attach();
    }
    for (const End& end : ends) {
        // An end that is not simulated is read here, since the world reads only simulated bodies.
        // If it reports a change, both sides wake, or a sleeping one would not follow.
        if (end.attached != nullptr && !end.attached->IsSimulated() && end.attached->ReadTransform()) {
            constraint->getRigidBodyA().activate();
            constraint->getRigidBodyB().activate();
        }
    }
}

void JointProxy::Detach() {
    if (!constraint) {
        return;
    }
    // Bullet holds a bare pointer, so the constraint leaves the world before it is destroyed.
    world.GetDynamics().Remove(*constraint);
    constraint.reset();
    for (End& end : ends) {
        if (BodyProxy* body = std::exchange(end.attached, nullptr)) {
            body->RemoveJoint(*this);
            body->Bullet().activate();
        }
    }
}

bool JointProxy::IsNeeded() const {
    const RigidBody* own = ends[0].body.Get();
    const RigidBody* other = ends[1].body.Get();
    // A joint needs two different ends, at least one of them free to be moved by the solver; the
    // world counts as fixed.
    if (own == nullptr || own == other || (own->IsKinematic() && (other == nullptr || other->IsKinematic()))) {
        return false;
    }
    return own->IsActiveAndEnabled() && (heldByWorld || (other != nullptr && other->IsActiveAndEnabled()));
}

void JointProxy::Attach() {
    std::array<btRigidBody*, 2> bodies{};
    std::array<btTransform, 2> frames;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        End& end = ends[i];
        bodies[i] = &world.GetDynamics().Ground();
        frames[i] = ToBullet(end.frame);
        if (end.body) {
            end.attached = &end.body->Proxy();
            end.attached->AddJoint(*this);
            bodies[i] = &end.attached->Bullet();
            // The stored position leaves scale out, so the present scale is applied here: 0.5
            // along an axis scaled by 2 lies 1 from the body's origin. Bullet measures from the
            // mass frame, hence the step after it.
            const RigidPose scaled{end.frame.position * end.body->GetTransform().WorldScale(), end.frame.rotation};
            frames[i] = ToBullet(end.attached->MassFrame().Inverted() * scaled);
        }
    }
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*bodies[0], *bodies[1], frames[0], frames[1]);

    const Joint::Limits limits = owner.GetLimits();
    // A swing of 120 degrees is cut to 80. A turn from -180 to 180 spans 360 and becomes free.
    const float swing = Clamp(limits.swing, 0.0f, MaxSwing) * DegToRad;
    // To Bullet, a lower limit above the upper one means none.
    const Vec2 turn = limits.turn.y - limits.turn.x >= 360.0f ? Vec2(1.0f, -1.0f) : limits.turn * DegToRad;
    constraint->setAngularLowerLimit({turn.x, -swing, -swing});
    constraint->setAngularUpperLimit({turn.y, swing, swing});
    // Without swing the two other axes are locked, and only the turn about the joint's axis needs
    // friction.
    for (int axis = 0; axis < (swing > 0.0f ? 3 : 1); ++axis) {
        // A weak motor that wants to stand still is friction.
        constraint->enableMotor(FirstAngularAxis + axis, owner.friction > 0.0f);
        // Grows with the mass of the joint's own body: friction 0.2 on mass 5 allows 1.
        constraint->setMaxMotorForce(FirstAngularAxis + axis, owner.friction * ends[0].body->Mass());
    }
    constraint->setOverrideNumSolverIterations(SolverIterations);
    world.GetDynamics().Add(*constraint);
}

} // namespace engine
