/*
 * Wraps a Bullet body, reached through a proxy that is made on first use. Setters store their
 * field and pass it on only if the proxy exists. Whatever depends on the pose goes through
 * `Synced`, which first brings in written transforms; velocities use `Proxy` alone. Each push or
 * change of velocity passes `WakeFor`, which refuses values that are not finite, kinematic bodies
 * and inactive objects, and wakes the rest.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

} // namespace

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("interpolate", &RigidBody::interpolate)
        .Field("constraints", &RigidBody::constraints)
        .Field("collisionDetection", &RigidBody::collisionDetection)
        .Method("SetVelocity", &RigidBody::SetVelocity)
        .Method("SetKinematic", &RigidBody::SetKinematic)
        .Method("SetUseGravity", &RigidBody::SetUseGravity);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(isKinematic, value) != value && proxy) {
        proxy->OnKinematicChanged();
    }
}

void RigidBody::SetUseGravity(bool value) {
    useGravity = value;
    ApplySettings();
}

void RigidBody::SetMass(float kilograms) {
    mass = kilograms;
    ApplySettings();
}

void RigidBody::SetDrag(float value) {
    drag = value;
    ApplySettings();
}

void RigidBody::SetAngularDrag(float value) {
    angularDrag = value;
    ApplySettings();
}

void RigidBody::SetConstraints(Freeze value) {
    constraints = value;
    ApplySettings();
}

void RigidBody::SetRotationFrozen(bool frozen) {
    // Only the position bits survive, so freezing and then unfreezing leaves the rotation free,
    // whatever part of it was frozen before.
    const int position = static_cast<int>(constraints) & static_cast<int>(Freeze::Position);
    SetConstraints(static_cast<Freeze>(position | static_cast<int>(frozen ? Freeze::Rotation : Freeze::None)));
}

Vec3 RigidBody::Position() const {
    return Synced().Pose().position;
}

Quat RigidBody::Rotation() const {
    return Synced().Pose().rotation;
}

Vec3 RigidBody::CenterOfMass() const {
    return FromBullet(Synced().Bullet().getCenterOfMassPosition());
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(Proxy().Bullet().getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 value) {
    if (WakeFor(value)) {
        Proxy().Bullet().setLinearVelocity(ToBullet(value));
    }
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(Proxy().Bullet().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (WakeFor(value)) {
        Proxy().Bullet().setAngularVelocity(ToBullet(value));
    }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // Tested here to spare a kinematic body the sync in `CenterOfMass`. A push at the center has
    // no lever, so it adds no spin.
    if (!isKinematic) {
        AddForceAt(force, CenterOfMass(), mode);
    }
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!WakeFor(force + worldPoint)) {
        return;
    }
    btRigidBody& body = Synced().Bullet();
    // Bullet divides by the mass, so it is multiplied in to cancel out: a velocity change of 3 m/s
    // on 2 kg is an impulse of 6, which gives 3 m/s again.
    const btVector3 push = ToBullet(force) * (IgnoresMass(mode) ? body.getMass() : 1.0f);
    const btVector3 lever = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    if (IsInstant(mode)) {
        body.applyImpulse(push, lever);
    } else {
        body.applyForce(push, lever);
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!WakeFor(torque)) {
        return;
    }
    btRigidBody& body = Synced().Bullet();
    btVector3 twist = ToBullet(torque);
    if (IgnoresMass(mode)) {
        const btMatrix3x3& axes = body.getWorldTransform().getBasis();
        // The inertia holds along the body's own axes: `twist * axes` turns the vector into them,
        // and `axes *` turns the product back. Unrotated, with inertia (2, 4, 4), an acceleration
        // of (1, 0, 1) needs the torque (2, 0, 4).
        twist = axes * ((twist * axes) * body.getLocalInertia());
    }
    if (IsInstant(mode)) {
        body.applyTorqueImpulse(twist);
    } else {
        body.applyTorque(twist);
    }
}

void RigidBody::AddExplosion(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    // Also creates `proxy`, by way of `Synced`, before the loop below uses it.
    const Vec3 middle = CenterOfMass();
    Vec3 nearest = middle;
    for (const BodyProxy::Part& part : proxy->Parts()) {
        const Vec3 candidate = part.collider->Owner().ClosestPoint(center);
        if (Distance(candidate, center) < Distance(nearest, center)) {
            nearest = candidate;
        }
    }
    // Falls off in a straight line: force 10 and radius 5 at 2 m give 6. A radius of 0 or less
    // means no falloff.
    const float strength = radius > 0.0f ? force * (1.0f - Distance(nearest, center) / radius) : force;
    // Past the radius the sign flips: at 7 m, 10 becomes -4, and the product of -40 ends it here.
    // A negative force still pulls: -10 at 2 m gives -6, and the product is 60.
    if (strength * force <= 0.0f) {
        return;
    }
    // A blast inside the body has no nearest point to push on.
    const Vec3 point = Approximately(nearest, center) ? middle : nearest;
    // The lift aims as if the blast lay that far lower and leaves the strength alone. With no
    // direction left, as for a blast at the center of mass without lift, the push goes up.
    const Vec3 away = Normalized(point - center + Axis::Up * lift);
    AddForceAt((IsZero(away) ? Axis::Up : away) * strength, point, mode);
}

bool RigidBody::IsSleeping() const {
    return !isKinematic && !Proxy().Bullet().isActive();
}

void RigidBody::OnEnable() {
    Proxy().Enter();
}

void RigidBody::OnDisable() {
    Proxy().Leave();
}

BodyProxy& RigidBody::Proxy() const {
    if (!proxy) {
        proxy = std::make_unique<BodyProxy>(const_cast<RigidBody&>(*this));
    }
    return *proxy;
}

BodyProxy& RigidBody::Synced() const {
    Service<PhysicsWorld>().Sync();
    Proxy().Refresh();
    return *proxy;
}

bool RigidBody::WakeFor(Vec3 push) {
    if (!IsFinite(push)) {
        Log::Error("{} was given a force or a velocity that is not finite.", DebugName());
        return false;
    }
    if (isKinematic || !GetObject().IsActiveInHierarchy()) {
        return false;
    }
    // Bullet does not move a sleeping body, so a velocity or force given to one would not show
    // until something woke it.
    Proxy().Bullet().activate();
    return true;
}

void RigidBody::ApplySettings() {
    if (proxy) {
        proxy->ApplySettings();
    }
}

} // namespace engine
