/*
 * Links a RigidBody to its Bullet body: settings, teleports and collider shapes go in, simulated
 * motion comes out. BeforeStep prepares the velocities and notes where the step starts, AfterStep
 * cuts the motion short at obstacles and stores the new pose, and WriteTransform shows it.
 * Bullet's body sits at the centre of mass while `pose` is the object's, so `massFrame` converts
 * between them at each crossing. Rebuilding the parts or changing the kinematic state takes the
 * body out of Bullet's world, and the next BeforeStep adds it again.
 */
#include "engine/physics/simulation/BodyProxy.h"

#include "engine/physics/simulation/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

// Bullet takes a mass of zero as immovable, so a simulated body must stay above it.
constexpr float LeastMass = 1e-4f;
constexpr float MaxSpin = 25.0f;    ///< Radians per second.
constexpr float SleepSpeed = 0.15f; ///< Metres per second.
constexpr float SleepSpin = 0.8f;   ///< Radians per second.

/// 0 for each of the three axes from `first` on that is frozen, and 1 for the others.
btVector3 Freedom(Freeze constraints, Freeze first) {
    // The shift binds before the `&`: PositionX (1) shifted by 2 is PositionZ (4), and RotationX
    // (8) shifted by 1 is RotationY (16).
    const auto free = [&](int axis) { return static_cast<int>(constraints) & static_cast<int>(first) << axis ? 0 : 1; };
    return ToBullet(Vec3(free(0), free(1), free(2)));
}

/// Allows for the rounding of world coordinates far from the origin.
bool Coincide(const RigidPose& a, const RigidPose& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limits
    // are 5 mm and about 1.6 degrees.
    return Distance(a.position, b.position) < 0.005f && std::abs(glm::dot(a.rotation, b.rotation)) > 0.9999f;
}

} // namespace

BodyProxy::BodyProxy(RigidBody& owner) : owner(owner), world(Service<PhysicsWorld>()) {
    Dynamics::Label(bullet, *this);
    // Otherwise Bullet would give the body the world's gravity when it is added. BeforeStep sets
    // it for each body.
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet.setSleepingThresholds(SleepSpeed, SleepSpin);
    ApplySettings();
}

void BodyProxy::Enter() {
    inWorld = true;
    owner.GetTransform().AddWatcher(*this);
    owner.GetObject().Walk(Inactive::Skip, [&](SceneObject& object) { world.InvalidateColliders(object); });
    OnKinematicChanged();
}

void BodyProxy::Leave() {
    inWorld = false;
    owner.GetTransform().RemoveWatcher(*this);
    OnKinematicChanged();
    Stop();
    // JoinBody has to take the collider out of `colliders`, or this would not end. An iterator
    // would not survive the shrinking list. Withdraw empties `joints` in the same way.
    while (!colliders.empty()) {
        colliders.back()->JoinBody(nullptr);
    }
}

void BodyProxy::OnKinematicChanged() {
    // Comes before the mass changes, because Bullet sorts a body into static or dynamic when it is
    // added.
    Withdraw();
    world.SetSimulated(*this, IsSimulated());
    for (ColliderProxy* collider : colliders) {
        collider->Invalidate();
    }
    if (owner.isKinematic) {
        Stop();
    }
    ApplySettings();
    // With all poses equal, nothing is interpolated from an old place and the current transform
    // does not pass for a teleport.
    previousPose = lastShown = writtenPose = pose = RigidPose::Of(owner.GetTransform());
    bullet.setCenterOfMassTransform(ToBullet(pose * massFrame));
}

void BodyProxy::ApplySettings() {
    const float mass = owner.isKinematic ? 0.0f : std::max(owner.mass, LeastMass);
    btVector3 inertia;
    bullet.getCollisionShape()->calculateLocalInertia(mass, inertia);
    bullet.setMassProps(mass, inertia);
    bullet.updateInertiaTensor();
    // Bullet's damping is the share of speed lost in a second. A drag of 1 gives 0.63, which
    // leaves 37 percent after one second, whatever the step length.
    bullet.setDamping(1.0f - std::exp(-owner.drag), 1.0f - std::exp(-owner.angularDrag));
    bullet.setLinearFactor(Freedom(owner.constraints, Freeze::PositionX));
    bullet.setAngularFactor(Freedom(owner.constraints, Freeze::RotationX));
    // A sleeping body would not respond to the new settings.
    bullet.activate();
}

void BodyProxy::Refresh() {
    // Has to come first: PlaceOf measures the colliders from `writtenPose`, which this brings up
    // to date.
    ReadTransform();
    if (!owner.isKinematic && !PartsAreCurrent()) {
        RebuildParts();
    }
}

bool BodyProxy::ReadTransform() {
    // In the world the watcher reports changes. Outside it there is none, so the poses are
    // compared on every call.
    if (!std::exchange(transformChanged, false) && inWorld) {
        return false;
    }
    const RigidPose now = RigidPose::Of(owner.GetTransform());
    if (now == writtenPose) {
        return false;
    }
    // Taken one by one, so that turning an interpolated body does not pull it back to where it is shown.
    if (now.position != writtenPose.position) {
        previousPose.position = pose.position = now.position;
    }
    if (now.rotation != writtenPose.rotation) {
        previousPose.rotation = pose.rotation = now.rotation;
    }
    lastShown = writtenPose = now;
    // What stopped the body was at the old place.
    heldBack = false;
    bullet.setCenterOfMassTransform(ToBullet(pose * massFrame));
    bullet.activate();
    return true;
}

void BodyProxy::BeforeStep(float seconds) {
    if (!bullet.isInWorld()) {
        world.GetDynamics().AddBody(bullet);
    }
    depth = 0;
    for (Ref<Transform> above = owner.GetTransform().Parent(); above; above = above->Parent()) {
        ++depth;
    }
    previousPose = pose;
    bullet.setGravity(ToBullet(owner.useGravity ? world.Gravity() : Vec3()));
    // Bullet applies these factors to forces and impulses but not to a velocity set directly, so
    // frozen axes are cleared here.
    bullet.setLinearVelocity(bullet.getLinearVelocity() * bullet.getLinearFactor());
    bullet.setAngularVelocity(ToBullet(ClampLength(FromBullet(bullet.getAngularVelocity()), MaxSpin)) *
                              bullet.getAngularFactor());

    if (std::exchange(heldBack, false)) {
        // What it ran into may have drawn away since. Without catching up it would trail it and never touch.
        const Vec3 motion = FromBullet(bullet.getLinearVelocity()) * seconds;
        if (const float share = FreeShare(Vec3(), motion); share < 1.0f) {
            bullet.translate(ToBullet(motion * share));
        }
    }
    // Taken after the catch-up, so that AfterStep sees only the motion that Bullet made.
    stepStart = FromBullet(bullet.getCenterOfMassPosition());
}

void BodyProxy::AfterStep() {
    const Vec3 motion = FromBullet(bullet.getCenterOfMassPosition()) - stepStart;
    // Both are checked because a body can fall asleep in the very step that last moved it.
    if (!bullet.isActive() && motion == Vec3()) {
        return;
    }
    if (owner.collisionDetection == CollisionDetection::Continuous) {
        // It keeps its speed, so that the next step finds an ordinary contact with all of the impact in it.
        const float share = FreeShare(-motion, motion);
        heldBack = share < 1.0f;
        // The body already stands at the end of its motion. Of 2 m with a share of 0.25, this
        // takes back 1.5 m.
        bullet.translate(ToBullet(motion * (share - 1.0f)));
    }
    const RigidPose reached = FromBullet(bullet.getCenterOfMassTransform()) * massFrame.Inverted();
    pose.position = reached.position;
    // With all rotation frozen the old value is kept, so that rounding on the way through Bullet
    // cannot turn the body bit by bit.
    if (!bullet.getAngularFactor().isZero()) {
        pose.rotation = reached.rotation;
    }
}

void BodyProxy::WriteTransform(float fraction) {
    RigidPose shown = pose;
    if (owner.interpolate && fraction < 1.0f) {
        shown = {Lerp(previousPose.position, pose.position, fraction),
                 Slerp(previousPose.rotation, pose.rotation, fraction)};
    }
    // A transform changed from elsewhere is written again even if the body has not moved.
    if (transformChanged || shown != lastShown) {
        owner.GetTransform().SetPose(shown.position, shown.rotation);
        // Read back rather than copied from `shown`: ReadTransform compares exactly, and any
        // rounding in the transform would look like a teleport.
        writtenPose = RigidPose::Of(owner.GetTransform());
        lastShown = shown;
        transformChanged = false;
    }
}

bool BodyProxy::IsJoinedTo(const BodyProxy& other) const {
    return std::ranges::any_of(joints, [&](const JointProxy* joint) { return joint->Holds(other); });
}

void BodyProxy::Withdraw() {
    while (!joints.empty()) {
        joints.back()->Detach();
    }
    if (bullet.isInWorld()) {
        world.GetDynamics().Remove(bullet);
    }
}

void BodyProxy::Stop() {
    bullet.setLinearVelocity({0, 0, 0});
    bullet.setAngularVelocity({0, 0, 0});
    bullet.clearForces();
    heldBack = false;
}

// Colliders follow the transform as last written, which an interpolated body shows behind `pose`.
RigidPose BodyProxy::PlaceOf(const ColliderProxy& collider) const {
    return writtenPose.Inverted() * collider.Pose();
}

// Walks both lists in step, so parts must keep the order of the colliders, without triggers. A
// changed order counts as a change.
bool BodyProxy::PartsAreCurrent() const {
    auto part = parts.begin();
    for (const ColliderProxy* collider : colliders) {
        if (collider->IsTrigger()) {
            continue;
        }
        if (part == parts.end() || part->solid != collider->GetSolid() || !Coincide(part->place, PlaceOf(*collider))) {
            return false;
        }
        ++part;
    }
    return part == parts.end();
}

void BodyProxy::RebuildParts() {
    Withdraw();
    parts.clear();
    for (ColliderProxy* collider : colliders) {
        if (!collider->IsTrigger()) {
            parts.push_back({collider, collider->GetSolid(), PlaceOf(*collider)});
        }
    }
    // ComposeParts also sets `massFrame`, which the next line needs. The settings follow last
    // because the inertia depends on the new shape.
    bullet.setCollisionShape(&ComposeParts());
    bullet.setCenterOfMassTransform(ToBullet(pose * massFrame));
    ApplySettings();
}

btCollisionShape& BodyProxy::ComposeParts() {
    massFrame = {};
    if (parts.empty()) {
        return placeholder;
    }
    // A single part needs no compound: its own place serves as the mass frame.
    if (parts.size() == 1) {
        massFrame = parts.front().place;
        return parts.front().solid->Convex();
    }
    float volume = 0.0f;
    for (const Part& part : parts) {
        const Vec3 extents = part.solid->GetShape().extents;
        // Parts weigh in by the volume of their boxes. Extents (1, 1, 1) at x = 0 and (1, 1, 2) at
        // x = 3 put the centre at x = 2.
        massFrame.position += part.place.position * (extents.x * extents.y * extents.z);
        volume += extents.x * extents.y * extents.z;
    }
    massFrame.position /= volume;
    compound = std::make_unique<btCompoundShape>(false);
    for (const Part& part : parts) {
        compound->addChildShape(ToBullet(massFrame.Inverted() * part.place), &part.solid->Convex());
    }
    return *compound;
}

// Sweeps a small sphere for each part and returns the share of `motion` that is free for all of
// them. `start` shifts the sweep from where the body is now.
float BodyProxy::FreeShare(Vec3 start, Vec3 motion) const {
    const float length = Length(motion);
    float free = length;
    for (const Part& part : parts) {
        const float core = 0.5f * part.solid->GetShape().InnerRadius();
        // Short motions are left to Bullet's contacts: an inner radius of 0.5 gives a core of
        // 0.25, and only longer steps are swept. This also keeps a zero length from the division
        // below.
        if (length <= core) {
            continue;
        }
        const Vec3 center = FromBullet(bullet.getWorldTransform()(ToBullet(massFrame.ToLocal(part.place.position))));
        const Sweep sweep{Probe::Sphere(center + start, core), motion / length, length, StartInside::Block};
        // Other simulated bodies are known where the step began, so one that flies along is no obstacle.
        const auto fliesAlong = [&](const ColliderProxy& other) {
            const Vec3 theirs = FromBullet(other.Body()->bullet.getLinearVelocity()) * Time::FixedStep();
            // On a way of 1 m, a body that covers 0.6 m in the same direction is ignored, and one
            // that covers 0.4 m blocks.
            return Dot(theirs, sweep.direction) > 0.5f * length;
        };
        const LayerMask layers = world.CollisionMask(part.collider->Layer());
        const Encounter first = world.FirstAlong(sweep, layers, [&](const ColliderProxy& other) {
            // IsSimulated is asked first because fliesAlong dereferences the other's body.
            return !other.IsTrigger() && part.collider->MayTouch(other) && !(other.IsSimulated() && fliesAlong(other));
        });
        if (first) {
            free = std::min(free, first.place.distance);
        }
    }
    // Exactly 1 when nothing is in the way, since callers test for less than 1.
    return free < length ? free / length : 1.0f;
}

} // namespace engine
